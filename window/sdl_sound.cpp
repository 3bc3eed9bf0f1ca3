// sound.h on SDL2's audio: a device at 48,000 Hz, mono, 32-bit float, fed
// by SDL's audio thread from a table of one period of the tone.
//
// playTone builds the new table on the caller's thread; only the swap of
// tables, under SDL's audio lock, is shared with the audio thread, so that
// it never reads a table half-written. A change fades: the audio thread plays
// the old table and the new one mixed, the new one's share growing from 0 to
// 1 over kToneFadeMs.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "window/sound.h"

namespace {

constexpr int kSampleRate = 48000;       // samples a second
constexpr Uint16 kBufferSamples = 1024;  // at most: about 21 ms from a change to the speaker
// Points in the table of one period. Between two of them the audio thread
// interpolates linearly, whose error for the highest harmonic shown, the
// 99th, with 41 points to its period, is below 0.1 % of its amplitude.
constexpr int kTablePoints = 4096;
constexpr int kFadeSamples = kSampleRate * kToneFadeMs / 1000;

using Table = std::vector<float>;

struct SdlSound {
    bool tried = false;
    bool opened = false;
    std::string error;  // why it did not open
    SDL_AudioDeviceID device = 0;

    // Shared with the audio thread, under SDL's audio lock.
    Table from = Table(kTablePoints, 0.0f);  // fading out
    Table to = Table(kTablePoints, 0.0f);    // fading in, or playing alone
    double step = 0.0;                       // table points a sample: kTablePoints hz / rate
    int faded = kFadeSamples;                // samples of the fade played
    double phase = 0.0;                      // in table points, 0 ... kTablePoints
};

SdlSound& sdlSound() {
    static SdlSound state;
    return state;
}

float tableAt(const Table& table, double phase) {
    const int at = static_cast<int>(phase);
    const double part = phase - at;
    const float next = table[(at + 1) % kTablePoints];
    return static_cast<float>(table[at] + (next - table[at]) * part);
}

void fill(void* userdata, Uint8* stream, int bytes) {
    SdlSound& sound = *static_cast<SdlSound*>(userdata);
    float* out = reinterpret_cast<float*>(stream);
    const int samples = bytes / static_cast<int>(sizeof(float));
    for (int i = 0; i < samples; ++i) {
        float value = tableAt(sound.to, sound.phase);
        if (sound.faded < kFadeSamples) {
            const float share = static_cast<float>(sound.faded) / kFadeSamples;
            value = tableAt(sound.from, sound.phase) * (1.0f - share) + value * share;
            ++sound.faded;
        }
        out[i] = value;
        sound.phase += sound.step;
        if (sound.phase >= kTablePoints) {
            sound.phase -= kTablePoints;
        }
    }
}

// One period of the tone at kTablePoints points. cos and sin of k phi at
// point j are those of phi at point k j mod kTablePoints.
Table tableOf(const std::vector<double>& cosines, const std::vector<double>& sines) {
    std::vector<double> cosine(kTablePoints);
    std::vector<double> sine(kTablePoints);
    for (int j = 0; j < kTablePoints; ++j) {
        const double phi = 2.0 * std::numbers::pi * j / kTablePoints;
        cosine[j] = std::cos(phi);
        sine[j] = std::sin(phi);
    }
    Table table(kTablePoints);
    const std::size_t harmonics = std::min(cosines.size(), sines.size());
    for (int j = 0; j < kTablePoints; ++j) {
        double value = 0.0;
        for (std::size_t k = 1; k <= harmonics; ++k) {
            const auto at =
                static_cast<std::size_t>((k * static_cast<std::size_t>(j)) % kTablePoints);
            value += cosines[k - 1] * cosine[at] + sines[k - 1] * sine[at];
        }
        table[j] = static_cast<float>(value);
    }
    return table;
}

}  // namespace

bool openSound(std::string& error) {
    SdlSound& sound = sdlSound();
    if (!sound.tried) {
        sound.tried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            sound.error = SDL_GetError();
        } else {
            SDL_AudioSpec wanted{};
            wanted.freq = kSampleRate;
            wanted.format = AUDIO_F32SYS;
            wanted.channels = 1;
            wanted.samples = kBufferSamples;
            wanted.callback = fill;
            wanted.userdata = &sound;
            // No changes allowed: SDL converts whatever the device wants.
            sound.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
            if (sound.device == 0) {
                sound.error = SDL_GetError();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            } else {
                sound.opened = true;
                SDL_PauseAudioDevice(sound.device, 0);
            }
        }
    }
    error = sound.error;
    return sound.opened;
}

void playTone(double hz, const std::vector<double>& cosines, const std::vector<double>& sines) {
    SdlSound& sound = sdlSound();
    if (!sound.opened) {
        return;
    }
    Table table = tableOf(cosines, sines);
    SDL_LockAudioDevice(sound.device);
    // What plays now, mid-fade or not, is where the new fade starts from.
    if (sound.faded < kFadeSamples) {
        const float share = static_cast<float>(sound.faded) / kFadeSamples;
        for (int j = 0; j < kTablePoints; ++j) {
            sound.from[j] = sound.from[j] * (1.0f - share) + sound.to[j] * share;
        }
    } else {
        sound.from.swap(sound.to);
    }
    sound.to.swap(table);
    sound.step = kTablePoints * hz / kSampleRate;
    sound.faded = 0;
    SDL_UnlockAudioDevice(sound.device);
}

void closeSound() {
    SdlSound& sound = sdlSound();
    if (sound.opened) {
        SDL_CloseAudioDevice(sound.device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    sound.opened = false;
    sound.device = 0;
}
