// sound.h in the browser: Web Audio, through the page's script (web_sound.js),
// which plays each tone as an oscillator with a periodic wave of its
// harmonics and fades between them with gains.
#include <algorithm>
#include <string>
#include <vector>

#include "window/sound.h"

extern "C" int pageOpenSound();
extern "C" void pagePlayTone(double hz, const double* cosines, const double* sines, int harmonics,
                             int fadeMs);
extern "C" void pageCloseSound();

namespace {

struct WebSound {
    bool tried = false;
    bool opened = false;
};

WebSound& webSound() {
    static WebSound state;
    return state;
}

}  // namespace

bool openSound(std::string& error) {
    WebSound& sound = webSound();
    if (!sound.tried) {
        sound.tried = true;
        sound.opened = pageOpenSound() != 0;
    }
    if (!sound.opened) {
        error = "this browser has no Web Audio";
    }
    return sound.opened;
}

void playTone(double hz, const std::vector<double>& cosines, const std::vector<double>& sines,
              const std::vector<double>&) {
    if (webSound().opened) {
        const int harmonics = static_cast<int>(std::min(cosines.size(), sines.size()));
        pagePlayTone(hz, cosines.data(), sines.data(), harmonics, kToneFadeMs);
    }
}

void closeSound() {
    if (webSound().opened) {
        pageCloseSound();
    }
    webSound().opened = false;
}
