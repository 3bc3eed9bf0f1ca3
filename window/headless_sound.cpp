// sound.h without a device: it notes what it is asked to play.
#include <utility>

#include "window/headless.h"
#include "window/sound.h"

namespace {

struct HeadlessSound {
    bool missing = false;
    std::string reason;
    int openings = 0;
    std::vector<PlayedTone> tones;
};

HeadlessSound& sound() {
    static HeadlessSound state;
    return state;
}

}  // namespace

void setHeadlessSoundMissing(std::string reason) {
    sound().missing = true;
    sound().reason = std::move(reason);
}

const std::vector<PlayedTone>& playedTones() {
    return sound().tones;
}

int soundOpenings() {
    return sound().openings;
}

void resetHeadlessSound() {
    sound() = HeadlessSound{};
}

bool openSound(std::string& error) {
    // Counted before the missing check, so soundOpenings includes the failed attempts.
    ++sound().openings;
    if (sound().missing) {
        // The caller's error is written only on failure; a successful opening leaves it as it was.
        error = sound().reason;
        return false;
    }
    return true;
}

void playTone(double hz, const std::vector<double>& cosines, const std::vector<double>& sines,
              const std::vector<double>& period) {
    // Noted whether or not openSound was called or succeeded. The vectors are copied, so the
    // caller may reuse its own afterwards.
    sound().tones.push_back({hz, cosines, sines, period});
}

void closeSound() {}
