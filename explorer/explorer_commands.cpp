/*
 * Ties each key to a function that changes ExplorerState, and to the help line and page buttons
 * for the same command. A key is looked up with commandOfKey; the row's function then gets the
 * state and that key, changes the state in place and returns an ExplorerEffect that tells the
 * caller what is left to do. Files, the window and new coefficients are not touched here, only
 * asked for through that effect. Some functions look up their setting or view again from the key,
 * so a row and its function must fit together. The table is built once, on first use, and
 * pageButtons reads the same rows.
 */
#include "explorer/explorer_commands.h"

#include "explorer/explorer_texts.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "analysis/fourier_series.h"
#include "plot/text_scale.h"
#include "show/captions.h"
#include "show/settings.h"
#include "show/views.h"
#include "window/keys.h"

namespace {

using Effect = ExplorerEffect;

constexpr const char* kMinusSign = "\xe2\x88\x92";  // U+2212, the button's "-"

// The terms, or in the epicycles the circles (shown.h's shownCount).
Effect setTerms(ExplorerState& state, int terms) {
    // Clamping comes before the comparison, so a press at either end costs nothing: with 1 term,
    // Left asks for 0, gets 1, and no redraw follows. std::clamp needs mostShownCount to be at
    // least 1.
    terms = std::clamp(terms, 1, mostShownCount(state.shown));
    if (terms == shownCount(state.shown)) {
        return Effect::nothing;
    }
    setShownCount(state.shown, terms);
    return Effect::redraw;
}

// Both the arrow keys and the number keys end here, so a target that the record does not offer is
// refused in one place. Another function has other coefficients, hence recompute and not redraw.
Effect setTarget(ExplorerState& state, std::uint32_t target) {
    if (!offersTarget(state.shown, target) || target == state.shown.target) {
        return Effect::nothing;
    }
    state.shown.target = target;
    return Effect::recompute;
}

// Each halving makes the Simpson panels half as wide, which changes the computed coefficients, so
// a redraw would not do. At a limit the clamped value equals the old one and nothing is
// recomputed.
Effect setHalvings(ExplorerState& state, int halvings) {
    halvings = std::clamp(halvings, kFewestHalvings, kMostHalvings);
    if (halvings == state.shown.halvings) {
        return Effect::nothing;
    }
    state.shown.halvings = halvings;
    return Effect::recompute;
}

// Flips the flag of the key's setting.
Effect flip(ExplorerState& state, int key) {
    // Goes from the key to its row, from the row's option to the setting, and from there to a
    // pointer to a bool member of Shown; 'l' gets there through "--light". Neither lookup is
    // tested for null, so a row that uses flip must name a known option, and that setting must
    // have a flag.
    bool Shown::*flag = settingOfOption(commandOfKey(key)->setting)->flag;
    state.shown.*flag = !(state.shown.*flag);
    return Effect::redraw;
}

// The next of three, round and round.
template <typename T>
T following(T value, T first, T second, T third) {
    // The third value is not compared: whatever is neither first nor second leads back to first.
    // The series thus go full, sine, cosine, full.
    return value == first ? second : value == second ? third : first;
}

Effect moreOrLessTerms(ExplorerState& state, int key) {
    // Every key but Right counts as one term less, so the row may list no third key.
    return setTerms(state, shownCount(state.shown) + (key == kKeyRight ? 1 : -1));
}

Effect fewestOrMostTerms(ExplorerState& state, int key) {
    return setTerms(state, key == kKeyHome ? 1 : mostShownCount(state.shown));
}

// Twice as close to the epicycles' tip, or twice as far, within 1 ... 2^kMostTipZoom.
Effect zoomOnTip(ExplorerState& state, int key) {
    Shown& shown = state.shown;
    // tipZoom is an exponent: one step more doubles the closeness, and 0 is no zoom. U and the
    // wheel turned down both take the -1 branch.
    const int zoom =
        std::clamp(shown.tipZoom + (key == 'z' || key == kKeyWheelUp ? 1 : -1), 0, kMostTipZoom);
    // The view is compared with epicycles itself and not through needsEpicycles, so the zoom keeps
    // its value while another view is shown.
    if (shown.view != ExplorerView::epicycles || zoom == shown.tipZoom) {
        return Effect::nothing;
    }
    shown.tipZoom = zoom;
    return Effect::redraw;
}

// The function, or in the epicycles the shape, round and round.
Effect nextOrPreviousTarget(ExplorerState& state, int key) {
    if (viewRow(state.shown.view).needsEpicycles) {
        // The built-in shapes, then the user's, once there is one.
        Shown& shown = state.shown;
        // The user's own shape has no Shape value; it takes the index just past the built-in ones,
        // and only while it has a name.
        const auto builtIn = static_cast<int>(shapeRows().size());
        const int count = builtIn + (shown.ownShapeName.empty() ? 0 : 1);
        const int now = shown.ownShapeShown ? builtIn : static_cast<int>(shown.shape);
        // Adding count first keeps the dividend from going negative, since -1 % 5 is -1 in C++.
        // With 4 built-in shapes and an own one, count is 5, and Down from shape 0 gives (0 + 5 -
        // 1) % 5 = 4, the own shape.
        const int next = (now + count + (key == kKeyUp ? 1 : -1)) % count;
        shown.ownShapeShown = next == builtIn;
        // On the own shape, shape keeps the last built-in one. The cast relies on Shape's values
        // running from 0 without gaps, one for each of shapeRows.
        if (next < builtIn) {
            shown.shape = static_cast<Shape>(next);
        }
        return Effect::redraw;
    }
    return setTarget(state, nextTarget(state.shown, key == kKeyUp ? 1 : -1));
}

Effect numberedTarget(ExplorerState& state, int key) {
    // Turns the digit into an index: '1' gives 0 and '9' gives 8. The rows must list digits from
    // '1' up only, as a smaller key would wrap round to a huge unsigned number.
    return setTarget(state, static_cast<std::uint32_t>(key - '1'));
}

Effect startDrawing(ExplorerState& state, int) {
    state.playing = false;
    return Effect::startDrawing;
}

// The entry line, for a formula (F) or the interval (I). The frames hold
// still while a line is typed. On a page, F puts the keys in its formula
// field instead, its one place to type a formula.
Effect openEntry(ExplorerState& state, int key) {
    state.playing = false;
    // This comes after the pause, so playing stops for the page's field too. The interval's key is
    // not caught here and opens the entry line on a page as well.
    if (key == 'f' && state.onPage) {
        return Effect::focusField;
    }
    const bool interval = key == 'i';
    // The line starts with the formula or interval in use, to be edited rather than typed anew.
    // The values are given by position, so they must follow the order of FormulaEntry's members.
    state.entry = FormulaEntry{
        true,
        interval ? intervalText(state.shown.interval) : formulaOf(state.shown, state.shown.target),
        0,
        {},
        interval};
    // The cursor goes behind the last character, which can be set only once the text is there.
    state.entry.cursor = state.entry.text.size();
    return Effect::redraw;
}

Effect nextKind(ExplorerState& state, int) {
    state.shown.kind =
        following(state.shown.kind, SeriesKind::full, SeriesKind::sine, SeriesKind::cosine);
    // A half-range series has coefficients of its own, so they must be computed again; the form
    // and the weights below need only a redraw.
    return Effect::recompute;
}

Effect halveOrDoubleH(ExplorerState& state, int key) {
    return setHalvings(state, state.shown.halvings + (key == ']' ? 1 : -1));
}

// A view that playing changes nothing in has nothing to play.
Effect playOrPause(ExplorerState& state, int) {
    if (viewRow(state.shown.view).play == ViewPlay::nothing) {
        return Effect::nothing;
    }
    state.playing = !state.playing;
    // The effect is nothing even though the state changed: the change lies in state.playing alone.
    return Effect::nothing;
}

Effect save(ExplorerState&, int) {
    return Effect::save;
}

Effect saveTable(ExplorerState&, int) {
    return Effect::saveTable;
}

// cppcheck-suppress constParameterCallback
Effect saveSamples(ExplorerState& state, int) {
    // Without the test the caller would be asked to write a file when there are no samples or
    // drawn points to put in it.
    return hasSamplesToSave(state.shown) ? Effect::saveSamples : Effect::nothing;
}

// To the key's view, or back to the curves (the views' first row) from it.
// Playing stops: it steps the terms in one view and turns the phasors in the other.
Effect switchView(ExplorerState& state, int key) {
    const ExplorerView view = viewOfKey(key)->view;
    // Read before the view changes, to compare with the new view's below. Playing goes on where
    // both views play the same thing.
    const ViewPlay playing = viewRow(state.shown.view).play;
    // From the coefficients, their own key leads back to the curves, while the phasors' key leads
    // straight to the phasors.
    state.shown.view = state.shown.view == view ? viewRows().front().view : view;
    if (playing != viewRow(state.shown.view).play) {
        state.playing = false;
    }
    return Effect::redraw;
}

Effect nextForm(ExplorerState& state, int) {
    state.shown.form = following(state.shown.form, SeriesForm::trigonometric,
                                 SeriesForm::amplitudePhase, SeriesForm::complex);
    return Effect::redraw;
}

Effect nextWeights(ExplorerState& state, int) {
    state.shown.weights =
        following(state.shown.weights, Weights::none, Weights::lanczos, Weights::fejer);
    return Effect::redraw;
}

Effect showHelp(ExplorerState& state, int) {
    // Only switches the help on; pressing the key again does not close it here.
    state.helpShown = true;
    return Effect::redraw;
}

Effect fullScreen(ExplorerState&, int) {
    return Effect::fullScreen;
}

// A page's Escape must not lose the state set up: it only closes the help,
// the entry or the drawing, before any command. On the desktop one press by
// mistake must not either: it takes two.
Effect quit(ExplorerState& state, int key) {
    if (state.onPage) {
        return Effect::nothing;
    }
    // The key is not compared with the first one, so Escape and then Q quits too. This function
    // never clears quitAsked.
    if (state.quitAsked) {
        return Effect::quit;
    }
    state.quitAsked = true;
    state.notice = quitNotice(wordsOf(state.shown), key);
    return Effect::confirmQuit;
}

// A page's means that no key has.
Effect pageOnly(ExplorerState&, int) {
    // Rows without keys cannot be found by commandOfKey; this only gives them a function to point
    // to, so that effect is not null.
    return Effect::nothing;
}

// At the largest or smallest scale the choice stays as it was.
Effect chooseTextSize(ExplorerState& state, int key) {
    const bool larger = key == kKeyTextLarger;
    // Asks what the step would give before taking it, so that at the end of the scales the state
    // is left alone and no refit is asked for.
    if (chosenTextScaleAfter(state.shown.textScale, larger) == state.shown.textScale) {
        return Effect::nothing;
    }
    chooseTextScale(state.shown, larger);
    return Effect::refit;
}

// The row has no setting, so commandIdleInView is false for it in every view: a view's key must
// work from any other view. Its one button toggles, as switchView does.
CommandRow viewCommand(ExplorerView view) {
    const ViewRow& row = viewRow(view);
    return CommandRow{{row.key},
                      switchView,
                      row.helpKeys,
                      row.helpWords,
                      nullptr,
                      nullptr,
                      {{row.token, row.key, row.button, "", true}}};
}

// The order of the rows is the order of the help and of the page's buttons. Values go by position:
// a row that needs duringLesson must write out setting before it, as nullptr if it has none. Key
// and button slots left out become kKeyUnknown and a null place, which mark the end.
std::vector<CommandRow> makeCommandRows() {
    // A row holds at most kMostCommandKeys keys, five, so the nine digits take two rows with the
    // same function. A button may send a key that its row does not list, as "use-drawing" sends
    // Return; commandOfKey finds no row for that key.
    return {
        {{kKeyRight, kKeyLeft},
         moreOrLessTerms,
         toSay("Right, Left"),
         toSay("one term more, one term less (1 ... 99)"),
         nullptr,
         nullptr,
         {{"term-more", kKeyRight, "+", toSay("One term more (+)"), false},
          {"term-less", kKeyLeft, kMinusSign, toSay("One term less (\u2212)"), false}}},
        {{kKeyUp, kKeyDown},
         nextOrPreviousTarget,
         toSay("Up, Down"),
         toSay("next or previous function"),
         nullptr,
         nullptr,
         {{"next-function", kKeyUp, toSay("Next"), toSay("Next function"), false},
          {"previous-function", kKeyDown, toSay("Previous"), toSay("Previous function"), false}}},
        {{'1', '2', '3', '4'},
         numberedTarget,
         "1, 2, 3, 4",
         toSay("step, semicircle, quintic, cube"),
         nullptr,
         nullptr,
         {},
         "--function"},
        {{'5', '6', '7', '8', '9'},
         numberedTarget,
         "5 ... 9",
         toSay("triangle, sawtooth, parabola, pulse, exponential"),
         nullptr,
         nullptr,
         {},
         "--function"},
        {{'f'},
         openEntry,
         "F",
         toSay("type your own f(t); Enter applies it"),
         nullptr,
         toSay("the f(t) = field, Apply"),
         {},
         "--function"},
        {{'i'},
         openEntry,
         "I",
         toSay("type the interval A, B the series is on"),
         nullptr,
         toSay("the interval's fields, Apply"),
         {},
         "--interval"},
        {{'x'},
         nextKind,
         "X",
         toSay("full, sine or cosine (half-range) series"),
         nullptr,
         nullptr,
         {{"series", 'x', toSay("Series"), "", false}},
         "--series"},
        {{'e'},
         flip,
         "E",
         toSay("the red curve as f, or as its periodic extension"),
         nullptr,
         nullptr,
         {{"periodic", 'e', toSay("Periodic"), "", true}},
         "--periodic"},
        {{'d'},
         startDrawing,
         "D",
         toSay("draw your own f(t) with the mouse; Enter uses it"),
         toSay("draw your own f(t) with a finger or the mouse"),
         nullptr,
         {{"draw", 'd', toSay("Draw"), "", false},
          {"use-drawing", kKeyReturn, toSay("Use drawing"), "", false}}},
        {{'w'},
         saveSamples,
         "W",
         toSay("save the drawing's samples as a CSV file"),
         nullptr,
         nullptr,
         {{"save-samples", 'w', toSay("Save samples"), "", false}}},
        {{},
         pageOnly,
         "",
         toSay("read samples from a CSV file"),
         nullptr,
         toSay("Load samples"),
         {}},
        {{kKeyHome, kKeyEnd},
         fewestOrMostTerms,
         toSay("Home, End"),
         toSay("1 term, 99 terms"),
         nullptr,
         nullptr,
         {{"one-term", kKeyHome, toSay("1 term"), "", false},
          {"most-terms", kKeyEnd, toSay("99 terms"), "", false}}},
        {{' '},
         playOrPause,
         toSay("Space"),
         toSay("play or pause"),
         nullptr,
         nullptr,
         {{"play", ' ', toSay("Play"), "", false}}},
        {{']', '['},
         halveOrDoubleH,
         "], [",
         toSay("halve or double the Simpson panel width h"),
         nullptr,
         nullptr,
         {{"halve-h", ']', toSay("Halve h"), "", false},
          {"double-h", '[', toSay("Double h"), "", false}},
         "--panel-width"},
        {{'r'},
         flip,
         "R",
         toSay("exact coefficients (the reference values), or Simpson's"),
         nullptr,
         nullptr,
         {{"exact", 'r', toSay("Exact"), "", true}},
         "--exact"},
        {{'s'},
         save,
         "S",
         toSay("save the frame as a PNG file"),
         nullptr,
         nullptr,
         {{"save-picture", 's', toSay("Save picture"), "", false}}},
        {{'a'},
         flip,
         "A",
         toSay("sound on or off"),
         nullptr,
         nullptr,
         {{"sound", 'a', toSay("Sound"), "", true}},
         "--sound"},
        viewCommand(ExplorerView::coefficients),
        viewCommand(ExplorerView::convergence),
        {{'g'},
         nextWeights,
         "G",
         toSay("smoothing: none, Lanczos sigma factors, Fejer means"),
         nullptr,
         nullptr,
         {{"smoothing", 'g', toSay("Smoothing"), "", false}},
         "--weights"},
        {{'m'},
         flip,
         "M",
         toSay("a line with the measures of the sum shown"),
         nullptr,
         nullptr,
         {{"measures", 'm', toSay("Measures"), "", true}},
         "--measures"},
        {{'b'},
         flip,
         "B",
         toSay("the epicycles' circles by frequency, or largest first"),
         nullptr,
         nullptr,
         {{"by-frequency", 'b', toSay("By frequency"), "", true}},
         "--order"},
        {{'l'},
         flip,
         "L",
         toSay("light colours, for a bright room"),
         nullptr,
         nullptr,
         {{"light", 'l', toSay("Light"), "", true}},
         "--light",
         true},
        {{'t'},
         flip,
         "T",
         toSay("the sum written out, or not"),
         nullptr,
         nullptr,
         {{"sum", 't', toSay("Sum"), "", true}},
         "--written-sum"},
        {{'y'},
         nextForm,
         "Y",
         toSay("its form: trig, amplitude-phase, complex"),
         nullptr,
         nullptr,
         {{"form", 'y', toSay("Form"), "", false}},
         "--form"},
        viewCommand(ExplorerView::phasors),
        {{'k'},
         saveTable,
         "K",
         toSay("save the coefficients as a CSV file"),
         nullptr,
         nullptr,
         {{"save-coefficients", 'k', toSay("Save coefficients"), "", false}}},
        {{}, pageOnly, "", toSay("play a lesson from a file"), nullptr, toSay("Open lesson"), {}},
        {{'h', '?', '/', kKeyF1},  // '/': the ? key as the desktop reports it, without Shift
         showHelp,
         "H, F1, ?",
         toSay("this help"),
         nullptr,
         nullptr,
         {{"help", 'h', toSay("Help"), "", false}},
         nullptr,
         true},
        {{'z', 'u', kKeyWheelUp, kKeyWheelDown},
         zoomOnTip,
         toSay("Z, U, the wheel"),
         toSay("zoom on the epicycles' tip, following it, or back out"),
         toSay("zoom on the epicycles' tip, or back out; two fingers too"),
         nullptr,
         {{"zoom-in", 'z', toSay("Zoom in"), toSay("Zoom in on the tip"), false},
          {"zoom-out", 'u', toSay("Zoom out"), "", false}},
         "--zoom"},
        {{kKeyTextLarger, kKeyTextSmaller},
         chooseTextSize,
         toSay("Ctrl+=, Ctrl+-"),
         toSay("the text larger or smaller, for a projector or a far seat"),
         nullptr,
         nullptr,
         {{"text-larger", kKeyTextLarger, "A+", toSay("Larger text A+"), false},
          {"text-smaller", kKeyTextSmaller, "A\u2212", toSay("Smaller text A\u2212"), false}},
         "--text-scale",
         true},
        {{kKeyF11},
         fullScreen,
         "F11",
         toSay("full screen, or back"),
         nullptr,
         nullptr,
         {{"full-screen", kKeyF11, toSay("Full screen"), "", true}},
         nullptr,
         true},
        {{'q', kKeyEscape},
         quit,
         toSay("Escape, Q"),
         toSay("quit, pressed twice"),
         toSay("close the help, the entry or the drawing"),
         nullptr,
         {{"cancel-drawing", kKeyEscape, toSay("Cancel"), toSay("Cancel drawing"), false}}},
    };
}

// The table above, and a command for each view with a key that it does not
// place itself, at the end: a new view needs no line here.
std::vector<CommandRow> withEveryView(std::vector<CommandRow> rows) {
    for (const ViewRow& view : viewRows()) {
        // Only the first key is compared, which is where viewCommand puts the view's key. A view's
        // key placed second in some row would not count, and the view would get another row.
        const bool placed = std::any_of(rows.begin(), rows.end(), [&view](const CommandRow& row) {
            return row.keys[0] == view.key;
        });
        // A view with key 0 has no key to answer, so it gets no row.
        if (view.key != 0 && !placed) {
            rows.push_back(viewCommand(view.view));
        }
    }
    return rows;
}

}  // namespace

const std::vector<CommandRow>& commandRows() {
    // Built at the first call and never changed after, so the pointers that commandOfKey returns
    // stay valid until the program ends.
    static const std::vector<CommandRow> rows = withEveryView(makeCommandRows());
    return rows;
}

const CommandRow* commandOfKey(int key) {
    // Unused key slots hold kKeyUnknown; without this test an unknown key would match the first
    // row that has a slot to spare, and add a term or take one away.
    if (key == kKeyUnknown) {
        return nullptr;
    }
    const std::vector<CommandRow>& rows = commandRows();
    // The first row that holds the key wins, so a key given to two rows would reach only the
    // earlier one.
    const auto found = std::find_if(rows.begin(), rows.end(), [key](const CommandRow& row) {
        return std::find(std::begin(row.keys), std::end(row.keys), key) != std::end(row.keys);
    });
    return found == rows.end() ? nullptr : &*found;
}

// Samples count whether drawn or loaded, as both are shown as kSampledTarget. An own shape counts
// only with the code of a drawing.
bool hasSamplesToSave(const Shown& shown) {
    return viewRow(shown.view).needsEpicycles ? shown.ownShapeShown && !shown.drawnShapeCode.empty()
                                              : shown.target == kSampledTarget;
}

// A command without a setting is never idle. One with a setting must name an option that
// settingOfOption knows, since the result is used untested.
bool commandIdleInView(const CommandRow& command, const Shown& shown) {
    return command.setting != nullptr && !appliesTo(*settingOfOption(command.setting), shown.view);
}

std::vector<PageButton> pageButtons(const Words& words) {
    std::vector<PageButton> buttons;
    for (const CommandRow& row : commandRows()) {
        for (const ButtonRow& button : row.buttons) {
            // Skips the unused slots; a row without buttons, such as those of the digits, adds
            // nothing.
            if (button.place != nullptr) {
                buttons.push_back(PageButton{button.place, button.key, say(words, button.text),
                                             button.name[0] == '\0' ? "" : say(words, button.name),
                                             button.toggles});
            }
        }
    }
    return buttons;
}
