// explore_render [--no-sound-device] [--page] [--saved-in=DIR] [--lesson=FILE]
// [--size=WxH] [--ratio=R] [--svg=FILE] OUT.png [KEY...]: what fourier-explore
// shows after these keys, rendered headless and written as a PNG; with
// --no-sound-device, as it shows them where no sound can be had; with --page,
// as its page shows them; with --lesson, playing the lesson first; with
// --svg, started on the file's shape as --svg starts it; with --size, in a window of
// that size; with --ratio, at that devicePixelRatio. The end-to-end tests
// send the same keys to the real program and compare its window with this.
// KEY is xdotool's name of a key: Right, Up, Home, space, bracketright,
// question, a, 4 ...; a pointer event at picture pixel (X, Y): press:X,Y,
// move:X,Y or release:X,Y; the window resized to W x H: size:W,H; or "tick",
// a wait whose time runs out, one step of playing. ctrl+equal and ctrl+minus
// are the text's size.
//
// S, K and W write nothing here: they say what the real program says once it
// has saved into DIR (the current directory by default), or on a page, where
// a save is a download, the name alone.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cli/explore_arguments.h"
#include "explorer/explorer.h"
#include "files/png_file.h"
#include "files/saved_file.h"
#include "i18n/system_reasons.h"
#include "window/headless.h"
#include "window/keys.h"
#include "window/picture.h"

namespace {

// Where the real program saves: "" on a page.
std::string savedIn;

bool pretendToSave(const std::string& name, std::string& where) {
    where = savedIn.empty() ? name : (std::filesystem::path(savedIn) / name).string();
    return true;
}

}  // namespace

bool savePictureFile(const std::string& name, const Surface&, std::string& where, FileFailure&) {
    return pretendToSave(name, where);
}

bool saveTextFile(const std::string& name, const std::string&, std::string& where, FileFailure&) {
    return pretendToSave(name, where);
}

namespace {

// As SDL reports them: a key without Shift ("question" is the / key).
const std::pair<const char*, int> kKeyNames[] = {
    {"Right", kKeyRight},
    {"Left", kKeyLeft},
    {"Up", kKeyUp},
    {"Down", kKeyDown},
    {"Home", kKeyHome},
    {"End", kKeyEnd},
    {"space", ' '},
    {"bracketright", ']'},
    {"bracketleft", '['},
    {"question", '/'},
    {"slash", '/'},
    {"Escape", kKeyEscape},
    {"F1", kKeyF1},
    {"F11", kKeyF11},
    {"Return", kKeyReturn},
    {"BackSpace", kKeyBackspace},
    {"Delete", kKeyDelete},
    {"tick", kNoKey},
    {"ctrl+equal", kKeyTextLarger},
    {"ctrl+minus", kKeyTextSmaller},
};

int keyCode(const std::string& name) {
    for (const auto& [known, code] : kKeyNames) {
        if (name == known) {
            return code;
        }
    }
    return name.size() == 1 ? name[0] : kKeyUnknown;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    bool noSoundDevice = false;
    bool page = false;
    Lesson lesson;
    bool hasLesson = false;
    ExplorerStart start;
    savedIn = std::filesystem::current_path().string();
    for (; first < argc && argv[first][0] == '-' && argv[first][1] == '-'; ++first) {
        const std::string option = argv[first];
        noSoundDevice = noSoundDevice || option == "--no-sound-device";
        page = page || option == "--page";
        if (option.rfind("--saved-in=", 0) == 0) {
            savedIn = option.substr(std::string("--saved-in=").size());
        }
        int width = 0;
        int height = 0;
        if (std::sscanf(option.c_str(), "--size=%dx%d", &width, &height) == 2) {
            setHeadlessWindowSize(width, height);
        }
        double ratio = 0.0;
        if (std::sscanf(option.c_str(), "--ratio=%lf", &ratio) == 1) {
            setHeadlessPixelRatio(ratio);
        }
        if (option.rfind("--svg=", 0) == 0) {
            // As fourier-explore --svg starts, through its own reading.
            const std::string file = option.substr(std::string("--svg=").size());
            const char* const svgArguments[] = {"fourier-explore", "--svg", file.c_str()};
            ExploreRequest request;
            std::string error;
            if (!parseExploreArguments(3, svgArguments, request, error)) {
                std::fprintf(stderr, "explore_render: %s\n", error.c_str());
                return 2;
            }
            start = request.start;
        }
        if (option.rfind("--lesson=", 0) == 0) {
            std::string error;
            if (!readLessonFile(option.substr(std::string("--lesson=").size()), lesson, error)) {
                std::fprintf(stderr, "explore_render: %s\n", error.c_str());
                return 2;
            }
            hasLesson = true;
        }
    }
    if (page) {
        savedIn.clear();
    }
    if (argc <= first) {
        std::fprintf(
            stderr,
            "usage: explore_render [--no-sound-device] [--page] [--saved-in=DIR] [--lesson=FILE] "
            "[--size=WxH] [--ratio=R] [--svg=FILE] OUT.png [KEY...]\n");
        return 2;
    }
    const char* out = argv[first];
    std::vector<int> keys;
    std::size_t events = 0;
    for (int i = first + 1; i < argc; ++i, ++events) {
        int x = 0;
        int y = 0;
        char kind[16] = "";
        if (std::sscanf(argv[i], "%15[a-z]:%d,%d", kind, &x, &y) == 3) {
            const std::string pointer = kind;
            keys.push_back(pointer == "press"  ? kPointerPress
                           : pointer == "move" ? kPointerMove
                           : pointer == "size" ? kWindowResized
                                               : kPointerRelease);
            keys.insert(keys.end(), {x, y});
        } else {
            keys.push_back(keyCode(argv[i]));
        }
    }
    // One wait shows the first frame and one follows each key or pointer
    // event: the picture wanted is at the wait after the last, where the
    // script's end ends the run.
    const std::size_t wanted = events;
    setRecording(false);
    setHeadlessKeys(keys);
    if (noSoundDevice) {
        setHeadlessSoundMissing("none wanted");
    }
    std::vector<Surface> shown;
    setFrameSink([&shown](const Surface& picture, GfxOp) { shown.push_back(picture); });
    setHeadlessHasPage(page);
    try {
        runExplorer(start, hasLesson ? &lesson : nullptr);
    } catch (const HeadlessKeysEnded&) {
        // a page's explorer goes on until the page closes
    }
    FileFailure failure;
    // In the colours the window shows them in: L's light palette, or the usual.
    if (!writePalettePng(out, shown.at(wanted), failure, windowPalette())) {
        std::fprintf(stderr, "explore_render: %s\n",
                     failureSaid(Words{}, failure.path, failure.number).c_str());
        return 1;
    }
    return 0;
}
