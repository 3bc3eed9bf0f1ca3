// sound.h on SDL2's audio: a device at 48,000 Hz, mono, 32-bit float, fed
// by SDL's audio thread from the tone's values over one period, between
// which it interpolates linearly.
//
// playTone copies the new period on the caller's thread; only the swap of
// tables, under SDL's audio lock, is shared with the audio thread, so that
// it never reads a table half-written. A change fades: the audio thread plays
// the old table and the new one mixed, the new one's share growing from 0 to
// 1 over kToneFadeMs.
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "window/sound.h"

namespace {

constexpr int kSampleRate = 48000;       // samples a second
constexpr Uint16 kBufferSamples = 1024;  // at most: about 21 ms from a change to the speaker
constexpr int kFadeSamples = kSampleRate * kToneFadeMs / 1000;

using Table = std::vector<float>;

struct SdlSound {
    bool tried = false;
    bool opened = false;
    std::string error;  // why it did not open
    SDL_AudioDeviceID device = 0;

    // Shared with the audio thread, under SDL's audio lock. Every tone's
    // table holds as many points; silence, none.
    Table from;  // fading out
    Table to;    // fading in, or playing alone
    double hz = 0.0;
    int faded = kFadeSamples;  // samples of the fade played
    double phase = 0.0;        // in turns, 0 ... 1
};

SdlSound& sdlSound() {
    static SdlSound state;
    return state;
}

// The table's value at phase, in turns, interpolated linearly; 0 for none.
float tableAt(const Table& table, double phase) {
    if (table.empty()) {
        return 0.0f;
    }
    const double point = phase * static_cast<double>(table.size());
    const auto at = std::min(static_cast<std::size_t>(point), table.size() - 1);
    const double part = point - static_cast<double>(at);
    const float next = table[(at + 1) % table.size()];
    return static_cast<float>(table[at] + (next - table[at]) * part);
}

// (1 - share) from + share to, point by point, a table of none counting as zeros.
Table mix(const Table& from, const Table& to, float share) {
    Table mixed(std::max(from.size(), to.size()), 0.0f);
    for (std::size_t j = 0; j < from.size(); ++j) {
        mixed[j] += from[j] * (1.0f - share);
    }
    for (std::size_t j = 0; j < to.size(); ++j) {
        mixed[j] += to[j] * share;
    }
    return mixed;
}

void fill(void* userdata, Uint8* stream, int bytes) {
    SdlSound& sound = *static_cast<SdlSound*>(userdata);
    float* out = reinterpret_cast<float*>(stream);
    const int samples = bytes / static_cast<int>(sizeof(float));
    const double step = sound.hz / kSampleRate;
    for (int i = 0; i < samples; ++i) {
        float value = tableAt(sound.to, sound.phase);
        if (sound.faded < kFadeSamples) {
            const float share = static_cast<float>(sound.faded) / kFadeSamples;
            value = tableAt(sound.from, sound.phase) * (1.0f - share) + value * share;
            ++sound.faded;
        }
        out[i] = value;
        sound.phase += step;
        if (sound.phase >= 1.0) {
            sound.phase -= 1.0;
        }
    }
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

void playTone(double hz, const std::vector<double>&, const std::vector<double>&,
              const std::vector<double>& period) {
    SdlSound& sound = sdlSound();
    if (!sound.opened) {
        return;
    }
    Table table(period.begin(), period.end());
    SDL_LockAudioDevice(sound.device);
    // What plays now, mid-fade or not, is where the new fade starts from.
    if (sound.faded < kFadeSamples) {
        sound.from = mix(sound.from, sound.to, static_cast<float>(sound.faded) / kFadeSamples);
    } else {
        sound.from.swap(sound.to);
    }
    sound.to.swap(table);
    sound.hz = hz;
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
