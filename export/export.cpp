/*
 * Writes the explorer's pictures out headless, as PNG frames with a GIF of them, and its tables
 * and sums as text. Each picture export wraps its drawing in a FrameSource, which exportFrames or
 * exportOneFrame has drawn and encoded before a file is written; files then get temporary names
 * and are renamed once written. The text exports share seriesOfStart. Guarding what is already in
 * the folder is a separate step: clearForExport or checkReplaceable has to run before an export,
 * because the renaming replaces files of the same name.
 */
#include "export/export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "analysis/formula_target.h"
#include "analysis/fourier_series.h"
#include "analysis/reference.h"
#include "analysis/written_sum.h"
#include "demo/demo.h"
#include "files/file_bytes.h"
#include "files/frame_encoding.h"
#include "files/gif_file.h"
#include "files/parallel.h"
#include "i18n/system_reasons.h"
#include "plot/scene.h"
#include "plot/text_scale.h"
#include "show/captions.h"
#include "show/coefficients_csv.h"
#include "show/file_names.h"
#include "show/frame.h"
#include "show/function_library.h"
#include "show/start.h"
#include "show/work.h"
#include "window/headless.h"
#include "window/window.h"

namespace {

// The GIF's delays are whole hundredths of a second: 4 s over 60 frames
// rounds to 7, a period of 4.2 s.
const GifTiming kPhasorTiming{7, 7, {}};
// The whole curve the circles draw stays 2 s before the turn starts again.
const GifTiming kDrawnCurveTiming{7, 200, {}};
constexpr int kMsPerCentisecond = 10;
constexpr int kLongestGifDelay = 65535;  // centiseconds, the format's 16 bits
constexpr const char* kGifName = "fourier.gif";
constexpr const char* kTemporarySuffix = ".part";

// Two digits are a least width, so past frame 99 the names grow and no longer sort as text in
// frame order. isExportedName takes this form apart with its own prefix and suffix, so a change
// here needs one there.
std::string frameName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%02d.png", frame);
    return name;
}

// A name the export gives a file: frame-NN.png as frameName writes it for a
// frame from 1 (frame-07.png, frame-100.png; not frame-00.png nor
// frame-007.png), or fourier.gif.
bool isExportedName(const std::string& name) {
    const std::string prefix = "frame-";
    const std::string suffix = ".png";
    if (name == kGifName) {
        return true;
    }
    // The length test asks for at least two digits: frame-7.png has 11 characters, one short of 6
    // + 2 + 4.
    if (name.size() < prefix.size() + 2 + suffix.size() || name.rfind(prefix, 0) != 0 ||
        !name.ends_with(suffix)) {
        return false;
    }
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // stoi throws on text that is no number and on one too large for an int; digits only, and at
    // most six of them, rule out both. Writing the number back through frameName then settles the
    // padding.
    constexpr std::size_t kMostDigits = 6;
    if (digits.size() > kMostDigits ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const int frame = std::stoi(digits);
    return frame >= 1 && frameName(frame) == name;
}

// Why the file at path is not one the export wrote, as a message of its
// path, nullptr where it is: a regular file, not a link, that starts as the
// export's files of its name do.
const char* notExportedFile(const std::filesystem::path& path) {
    std::error_code failed;
    // symlink_status does not follow a link, so a link is judged as a link and refused below, even
    // where it leads to a PNG or GIF.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, failed);
    if (failed || status.type() == std::filesystem::file_type::not_found) {
        return nullptr;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        return toSay(
            "%s is a folder, not a file the export wrote: --replace replaces only its own; move "
            "it, or give a new folder");
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return toSay(
            "%s is not a regular file, not a file the export wrote: --replace replaces only its "
            "own; move it, or give a new folder");
    }
    // The name decides which signature is expected, so a PNG under the GIF's name is refused. Only
    // the first bytes are compared, 6 for a GIF and 8 for a PNG; a file shorter than that fails
    // the read and is refused too.
    const bool gif = path.filename() == kGifName;
    const std::string signature = gif ? "GIF89a" : "\x89PNG\r\n\x1a\n";
    std::ifstream file(path, std::ios::binary);
    std::string start(signature.size(), '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (!file || start != signature) {
        return gif ? toSay(
                         "%s is not a GIF file, not a file the export wrote: --replace replaces "
                         "only its own; move it, or give a new folder")
                   : toSay(
                         "%s is not a PNG file, not a file the export wrote: --replace replaces "
                         "only its own; move it, or give a new folder");
    }
    return nullptr;
}

// The suffix goes after the whole path, so the temporary file lies in its target's folder and the
// rename stays within it. frame-07.png.part does not end in .png, so isExportedName does not count
// it as an exported file.
std::string temporaryOf(const std::filesystem::path& path) {
    return path.string() + kTemporarySuffix;
}

// Runs the demo headless, with call recording off, and hands over the picture
// at each of its pauses, in order.
void drawDemoFramesIn(const Words& words, const std::function<void(const Surface&)>& take) {
    setRecording(false);
    setFrameSink([&take](const Surface& picture, GfxOp shownBy) {
        if (shownBy == GfxOp::delayMs) {
            take(picture);
        }
    });
    runDemo(words);
    // The sink holds take by reference, so it must be gone before this function returns; a later
    // headless drawing would otherwise call what no longer exists.
    setFrameSink(nullptr);
}

// A start's record as the explorer shows it, and its first harmonics computed.
struct StartSeries {
    Shown shown;
    SeriesChoice choice;
    ComputedSeries series;
};

// The order matters: the choice is made from the record and the library, the series is computed
// from the choice, and only then can a record marked exact have its series replaced by the one
// made from the reference. Nothing is kept between calls, so each text export computes its series
// anew.
StartSeries seriesOfStart(const ExplorerStart& start, int harmonics) {
    FunctionLibrary library;
    StartSeries series{shownOfStart(start, library), {}, {}};
    series.choice = choiceOf(series.shown, library);
    NodeHarmonics nodes;
    computeSeries(series.choice, harmonics, nodes, series.series);
    if (series.shown.exact) {
        series.series = exactSeriesOf(series.series, referenceOf(series.choice));
    }
    return series;
}

// The record as drawn at size: its text at the scale chosen, or that fits it.
Shown sized(Shown shown, PictureSize size) {
    shown.textScale = shown.chosenTextScale > 0 ? shown.chosenTextScale
                                                : fittingTextScale(size.width, size.height);
    return shown;
}

// The colours of the record's files.
const Palette& paletteOf(const Shown& shown) {
    return shown.light ? kLightPalette : kPalette;
}

// The frames that drawEach draws of the record, headless, with call recording
// off: it is handed the window and what is worked out for the record, afresh
// each time the source is called.
FrameSource framesOf(
    const Shown& shown, const FunctionLibrary& library, PictureSize size,
    std::function<void(const PlotFrame&, ShownWork&, const std::function<void(const Surface&)>&)>
        drawEach) {
    // The source keeps references to the record and the library, not copies, so both must outlive
    // it; the callers hold them as locals until the export returns. drawEach is moved in and
    // belongs to the source.
    return [&shown, &library, size,
            drawEach = std::move(drawEach)](const std::function<void(const Surface&)>& take) {
        setRecording(false);
        const PlotFrame window = openSceneWindow(size.width, size.height);
        ShownWork work;
        workOut(shown, library, window, work);
        drawEach(window, work, take);
    };
}

// Takes the final paths and removes their temporary files. One already renamed has no temporary
// file left, which remove does not treat as an error, so finished files stay. Errors are ignored
// because the caller already has a failure to report.
void discard(const std::vector<std::filesystem::path>& written) {
    std::error_code ignored;
    for (const std::filesystem::path& path : written) {
        std::filesystem::remove(temporaryOf(path), ignored);
    }
}

// The one frame that draw draws, as the PNG name in dir, made as every
// export's files are: under a temporary name first.
bool exportOneFrame(const FrameSource& draw, const std::filesystem::path& dir,
                    const std::string& name, std::string& error, const Palette& palette,
                    const Words& words) {
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        error = failureSaid(words, dir.string(), failed.value());
        return false;
    }
    // One frame needs one thread, and only its PNG is used: no GIF is written on this path.
    const EncodedFrames encoded = drawAndEncode(draw, 1, kDemoTiming, palette);
    const std::filesystem::path path = dir / name;
    if (encoded.errors.at(0) != 0) {
        error = failureSaid(words, path.string(), encoded.errors[0]);
        return false;
    }
    // A failed write may leave part of a file, so the temporary one is removed. Until the rename
    // below, an earlier file of the same name stays whole.
    if (FileFailure failure; !writeFileBytes(temporaryOf(path), encoded.pngs.at(0), failure)) {
        error = failureSaid(words, failure.path, failure.number);
        discard({path});
        return false;
    }
    std::filesystem::rename(temporaryOf(path), path, failed);
    if (failed) {
        error = failureSaid(words, path.string(), failed.value());
        discard({path});
        return false;
    }
    return true;
}

}  // namespace

std::vector<Surface> renderDemoFrames(const Words& words) {
    std::vector<Surface> frames;
    drawDemoFramesIn(words, [&frames](const Surface& picture) { frames.push_back(picture); });
    return frames;
}

bool exportAnimation(const std::filesystem::path& dir, std::string& error, int threads,
                     const Palette& palette, const Words& words) {
    // words serves twice: for the text within the demo's pictures and for the messages of a failed
    // export.
    return exportFrames(
        [&words](const std::function<void(const Surface&)>& take) {
            drawDemoFramesIn(words, take);
        },
        dir, error, threads, palette, kDemoTiming, words);
}

std::string exportCoefficients(const ExplorerStart& start, int terms) {
    std::string ignored;
    return exportCoefficients(start, terms, ignored);
}

// The series is computed just as far as terms, and the copy of the record carries that count into
// the heading in place of the start's own. The coefficients go to coefficientsCsv with the weights
// beside them, not multiplied in. shortfall is overwritten on every call.
std::string exportCoefficients(const ExplorerStart& start, int terms, std::string& shortfall,
                               SeriesForm form) {
    const StartSeries shown = seriesOfStart(start, terms);
    const ReferenceCoefficients reference = referenceOf(shown.choice);
    shortfall = referenceCaption(wordsOf(start.shown), reference);
    Shown at = shown.shown;
    at.terms = terms;
    return coefficientsCsv(shown.series.coefficients, reference, terms,
                           tableHeading(at, shown.series.coefficients, reference),
                           shown.shown.weights, form);
}

std::string exportCoarseNote(const ExplorerStart& start, int terms) {
    const StartSeries shown = seriesOfStart(start, terms);
    Shown at = shown.shown;
    // The start has a count of its own; the note has to speak of the count asked for, the one
    // largestError is also given.
    at.terms = terms;
    return coarseNote(at,
                      largestError(shown.series.coefficients, referenceOf(shown.choice), terms));
}

// Here the weights are applied before the sum is written, through weightedSeries, unlike
// exportCoefficients, which hands them on separately. The text ends with a newline.
std::string exportSum(const ExplorerStart& start, int terms, SeriesForm form, bool latex) {
    const StartSeries shown = seriesOfStart(start, terms);
    return writtenSum(weightedSeries(shown.series, terms, shown.shown.weights), terms, form, latex,
                      shown.shown.exact) +
           "\n";
}

std::string exportConvergence(const ExplorerStart& start, int terms) {
    // The series goes up to kMaxHarmonics whatever terms is, unlike in the other text exports;
    // terms limits the measures and the rows.
    const StartSeries shown = seriesOfStart(start, kMaxHarmonics);
    const std::vector<Measures> measures =
        measuresUpTo(shown.choice, shown.series, jumpsOf(shown.choice), terms, shown.shown.weights);
    Shown at = shown.shown;
    at.terms = terms;
    std::string table =
        csvHeading(tableHeading(at, shown.series.coefficients, referenceOf(shown.choice)));
    table += "n,overshoot_percent,l2_error,energy_percent,max_error\n";
    char row[160];
    for (int n = 1; n <= terms; ++n) {
        // The measures of n terms stand at index n - 1, so measuresUpTo has to give at least terms
        // entries.
        const Measures& m = measures[static_cast<std::size_t>(n - 1)];
        // 17 significant digits let a reader get the same double back. A value takes at most 24
        // characters, so a row needs at most 11 + 4 * 24 + 5 = 112 and fits the buffer.
        std::snprintf(row, sizeof row, "%d,%.17g,%.17g,%.17g,%.17g\n", n,
                      unsignedZero(m.overshootPercent), unsignedZero(m.l2Error),
                      unsignedZero(m.energyPercent), unsignedZero(m.maxError));
        table += row;
    }
    return table;
}

bool exportExplorerFrames(const ExplorerStart& start, const std::filesystem::path& dir,
                          std::string& error, const FrameFiles& files) {
    // Each drawn as the explorer draws it, with no key pressed.
    FunctionLibrary library;
    const PictureSize size = files.size;
    const Shown shown = sized(shownOfStart(start, library), size);
    const Palette& palette = paletteOf(shown);
    const int to = shownCount(shown);
    // Frames run from a count of 1 to the start's own, so a frame's number is its count: a start
    // at 8 gives frame-01.png to frame-08.png. With files.one just the last is drawn, and it is
    // still named frame-08.png.
    const int from = files.one ? to : 1;
    const FrameSource draw = framesOf(
        shown, library, size, [&](const PlotFrame& window, ShownWork& work, const auto& take) {
            // The record is const and also sets the palette and words, so the count changes on a
            // copy. workOut has to follow each setShownCount, or the frame would be drawn from the
            // previous count's work.
            Shown each = shown;
            for (int count = from; count <= to; ++count) {
                setShownCount(each, count);
                workOut(each, library, window, work);
                drawShownFrame(window, each, work, phasorFraction(each));
                take(headlessSurface());
            }
        });
    return files.one ? exportOneFrame(draw, dir, frameName(to), error, palette, wordsOf(shown))
                     : exportFrames(draw, dir, error, files.threads, palette, kDemoTiming,
                                    wordsOf(shown));
}

bool exportPhasorFrames(const ExplorerStart& start, const std::filesystem::path& dir,
                        std::string& error, const FrameFiles& files) {
    FunctionLibrary library;
    const PictureSize size = files.size;
    Shown shown = sized(shownOfStart(start, library), size);
    // A view whose play is not a turn has nothing to animate here, so the phasors view takes its
    // place; the palette, size and count stay the record's.
    if (viewRow(shown.view).play != ViewPlay::turn) {
        shown.view = ExplorerView::phasors;
    }
    const Palette& palette = paletteOf(shown);
    // Circles draw a curve: its frames keep the trail of the turn so far, and
    // one more, or the one frame alone, shows the whole curve they draw.
    const bool drawsCurve = viewRow(shown.view).count == ViewCount::circles;
    // Frame f stands at f / kPhasorFrames of the turn. With 60 frames that is 0 to 59/60, and the
    // loop closes without showing the start twice; circles get a 61st frame at 60/60 = 1, the full
    // trail. Alone, a circles frame starts at 1 and any other at 0.
    const int frames = files.one ? 1 : kPhasorFrames + (drawsCurve ? 1 : 0);
    const double first = files.one && drawsCurve ? 1.0 : 0.0;
    const FrameSource draw = framesOf(
        shown, library, size, [&](const PlotFrame& window, ShownWork& work, const auto& take) {
            for (int f = 0; f < frames; ++f) {
                // Only the fraction of the turn changes between frames, so the work done once by
                // framesOf serves them all.
                drawShownFrame(window, shown, work, first + static_cast<double>(f) / kPhasorFrames);
                take(headlessSurface());
            }
        });
    // A single picture is named by the record's count, as in exportExplorerFrames, not by its
    // place in the turn.
    return files.one ? exportOneFrame(draw, dir, frameName(shownCount(shown)), error, palette,
                                      wordsOf(shown))
                     : exportFrames(draw, dir, error, files.threads, palette,
                                    drawsCurve ? kDrawnCurveTiming : kPhasorTiming, wordsOf(shown));
}

bool exportLesson(const Lesson& lesson, const std::filesystem::path& dir, std::string& error,
                  const FrameFiles& files) {
    const PictureSize size = files.size;
    // One palette serves the whole export, so the first frame's light or dark setting holds for
    // every frame. An empty lesson has no first frame to ask and gets the default palette, and
    // default words below.
    const Palette& palette =
        lesson.frames.empty() ? kPalette : paletteOf(lesson.frames.front().shown);
    GifTiming timing;
    for (const LessonFrame& frame : lesson.frames) {
        // Adding half a centisecond rounds to the nearest: 1234 ms gives 1239 / 10 = 123 and 1235
        // ms gives 124. The cap keeps a long frame within the format, at 655.35 s. The entries
        // must stay in the order in which draw takes the frames.
        timing.eachFrame.push_back(std::min(
            kLongestGifDelay, (exportedMs(frame) + kMsPerCentisecond / 2) / kMsPerCentisecond));
    }
    const FrameSource draw = [&lesson, size](const std::function<void(const Surface&)>& take) {
        setRecording(false);
        const PlotFrame window = openSceneWindow(size.width, size.height);
        // One library serves the whole lesson. A frame's function has to be taken into it before
        // workOut, which looks the record's function up there.
        FunctionLibrary library = presetLibrary();
        ShownWork work;
        for (const LessonFrame& frame : lesson.frames) {
            const Shown shown = sized(frame.shown, size);
            takeLessonFunction(frame, library);
            workOut(shown, library, window, work);
            drawShownFrame(window, shown, work, phasorFraction(shown));
            take(headlessSurface());
        }
    };
    const Words words = lesson.frames.empty() ? Words{} : wordsOf(lesson.frames.front().shown);
    return exportFrames(draw, dir, error, files.threads, palette, timing, words);
}

std::vector<std::string> exportedNames(int frames, int only) {
    if (only > 0) {
        return {frameName(only)};
    }
    std::vector<std::string> names;
    for (int frame = 1; frame <= frames; ++frame) {
        names.push_back(frameName(frame));
    }
    names.push_back(kGifName);
    return names;
}

bool clearForExport(const std::filesystem::path& dir, const std::vector<std::string>& names,
                    std::string& error, const Words& words) {
    // Stops at the first name found, so the message names one file even where several are in the
    // way.
    for (const std::string& name : names) {
        std::error_code failed;
        if (std::filesystem::exists(dir / name, failed)) {
            error = sayWith(words,
                            "%s is there already: the export replaces no file; give a new folder, "
                            "or --replace to replace its own earlier files there",
                            {(dir / name).string()});
            return false;
        }
    }
    return true;
}

namespace {

// The export's own earlier files in dir that are not among names.
std::vector<std::filesystem::path> earlierFiles(const std::filesystem::path& dir,
                                                const std::vector<std::string>& names,
                                                std::error_code& failed) {
    // These are leftovers that a shorter export would not overwrite: with 5 frames going where 8
    // were, frame-06.png to frame-08.png. A folder that cannot be opened gives an empty list with
    // failed set, which a caller must tell from nothing found.
    std::vector<std::filesystem::path> earlier;
    for (const auto& entry : std::filesystem::directory_iterator(dir, failed)) {
        const std::string name = entry.path().filename().string();
        if (isExportedName(name) && std::find(names.begin(), names.end(), name) == names.end()) {
            earlier.push_back(entry.path());
        }
    }
    return earlier;
}

}  // namespace

bool checkReplaceable(const std::filesystem::path& dir, const std::vector<std::string>& names,
                      bool removesEarlier, std::string& error, const Words& words) {
    std::error_code failed;
    // Covers the files to be overwritten and, with removesEarlier, those to be deleted. Nothing is
    // changed here, so a refusal leaves the folder as it was. A folder that does not exist yet has
    // no earlier files and is not an error.
    std::vector<std::filesystem::path> touched(names.size());
    std::transform(names.begin(), names.end(), touched.begin(),
                   [&dir](const std::string& name) { return dir / name; });
    if (removesEarlier && std::filesystem::is_directory(dir, failed)) {
        const std::vector<std::filesystem::path> earlier = earlierFiles(dir, names, failed);
        touched.insert(touched.end(), earlier.begin(), earlier.end());
    }
    const char* why = nullptr;  // each file read once
    // find_if stops at the first file refused, so why still holds the message belonging to the
    // path foreign points to.
    const auto foreign =
        std::find_if(touched.begin(), touched.end(), [&why](const std::filesystem::path& path) {
            why = notExportedFile(path);
            return why != nullptr;
        });
    if (foreign != touched.end()) {
        error = sayWith(words, why, {foreign->string()});
        return false;
    }
    return true;
}

bool removeEarlierExport(const std::filesystem::path& dir, const std::vector<std::string>& names,
                         std::string& error, const Words& words) {
    std::error_code failed;
    // Only what is still the export's own: a file that became another since goes untouched.
    const std::vector<std::filesystem::path> found = earlierFiles(dir, names, failed);
    std::vector<std::filesystem::path> earlier;
    std::copy_if(
        found.begin(), found.end(), std::back_inserter(earlier),
        [](const std::filesystem::path& path) { return notExportedFile(path) == nullptr; });
    // Stops at the first file that cannot be removed; those before it are already gone and are not
    // brought back.
    for (const std::filesystem::path& path : earlier) {
        if (!failed) {
            std::filesystem::remove(path, failed);
        }
        if (failed) {
            error = failureSaid(words, path.string(), failed.value());
            return false;
        }
    }
    // If the folder could not be opened, the list was empty and the loop never ran, so the failure
    // is reported here against the folder. A missing folder counts as one, unlike in
    // checkReplaceable.
    if (failed) {
        error = failureSaid(words, dir.string(), failed.value());
        return false;
    }
    return true;
}

bool exportFrames(const FrameSource& draw, const std::filesystem::path& dir, std::string& error,
                  int threads, const Palette& palette, const GifTiming& timing,
                  const Words& words) {
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        error = failureSaid(words, dir.string(), failed.value());
        return false;
    }

    // A thread count of 0 or less means as many as usableCores gives. Every frame is encoded in
    // memory before the first file is written.
    EncodedFrames encoded =
        drawAndEncode(draw, threads > 0 ? threads : usableCores(), timing, palette);
    if (!encoded.sourceError.empty()) {
        error = encoded.sourceError;
        return false;
    }
    const std::size_t count = encoded.pngs.size();
    // All encoding errors are looked at before writing starts, so a frame that failed leaves no
    // files behind. Index k is file k + 1, as frames are numbered from 1.
    for (std::size_t k = 0; k < count; ++k) {
        if (encoded.errors[k] != 0) {
            error = failureSaid(words, (dir / frameName(static_cast<int>(k) + 1)).string(),
                                encoded.errors[k]);
            return false;
        }
    }
    std::vector<std::filesystem::path> written;
    FileFailure failure;
    bool ok = true;
    // The path is listed before its file is written, so a write that fails halfway is still found
    // by discard. ok in the condition stops at the first failure and keeps its details in failure.
    for (std::size_t k = 0; ok && k < count; ++k) {
        written.push_back(dir / frameName(static_cast<int>(k) + 1));
        ok = writeFileBytes(temporaryOf(written.back()), encoded.pngs[k], failure);
    }
    // The GIF comes after the PNGs and is put into place with them. With no frames there is none:
    // the export makes the folder and returns true.
    if (ok && count > 0) {
        written.push_back(dir / kGifName);
        ok = writeGif(temporaryOf(written.back()), encoded.width, encoded.height, encoded.table,
                      encoded.gifFrames, failure, palette);
    }
    // Renaming waits until every temporary file is complete, so a failed write leaves earlier
    // files untouched. If a rename fails partway, the files already renamed stay under their final
    // names, and discard clears the rest.
    for (std::size_t i = 0; ok && i < written.size(); ++i) {
        std::filesystem::rename(temporaryOf(written[i]), written[i], failed);
        if (failed) {
            failure = {written[i].string(), failed.value()};
            ok = false;
        }
    }
    if (!ok) {
        error = failureSaid(words, failure.path, failure.number);
        discard(written);
    }
    return ok;
}
