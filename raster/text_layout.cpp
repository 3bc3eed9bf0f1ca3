#include "raster/text_layout.h"

#include <algorithm>
#include <iterator>

namespace {

// The character at text[at], moving at past it: a code point of UTF-8, or
// for a byte that begins none, the byte itself with kRawByte set.
std::uint32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int more = lead < 0x80         ? 0
                     : (lead >> 5) == 6  ? 1
                     : (lead >> 4) == 14 ? 2
                     : (lead >> 3) == 30 ? 3
                                         : -1;
    if (more < 0) {
        return kRawByte | lead;
    }
    std::uint32_t code = more == 0 ? lead : lead & (0x3Fu >> more);
    for (int i = 0; i < more; ++i) {
        if (at + static_cast<std::size_t>(i) >= text.size()) {
            return kRawByte | lead;
        }
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next >> 6) != 2) {
            return kRawByte | lead;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    at += static_cast<std::size_t>(more);
    return code;
}

// The built-in glyph of a character, or nullptr: for a byte that begins no
// character, or a character with none.
const BuiltGlyph* glyphOf(std::uint32_t code) {
    return (code & kRawByte) == 0 ? builtGlyph(code) : nullptr;
}

// Where East Asian text is wide: a character of these with no glyph still
// takes two cells, as its glyph would.
bool wideBlock(std::uint32_t code) {
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
           (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
           (code >= 0xFFE0 && code <= 0xFFE6);
}

int cellsOfCharacter(std::uint32_t code) {
    if (code < 0x80 || (code & kRawByte) != 0) {
        return 1;
    }
    const BuiltGlyph* glyph = builtGlyph(code);
    return glyph != nullptr ? glyph->cells : wideBlock(code) ? 2 : 1;
}

// The scripts whose runs are laid out apart, by their blocks of code points;
// what no row holds is common to every script.
struct ScriptRow {
    std::uint32_t first;
    std::uint32_t last;
    int script;
    TextDirection direction;
};

enum Script { kCommon, kLatin, kGreek, kCyrillic, kHan };

constexpr ScriptRow kScripts[] = {
    {'A', 'Z', kLatin, TextDirection::leftToRight},
    {'a', 'z', kLatin, TextDirection::leftToRight},
    {0x00C0, 0x024F, kLatin, TextDirection::leftToRight},
    {0x0370, 0x03FF, kGreek, TextDirection::leftToRight},
    {0x1F00, 0x1FFF, kGreek, TextDirection::leftToRight},
    {0x0400, 0x052F, kCyrillic, TextDirection::leftToRight},
    {0x3000, 0x9FFF, kHan, TextDirection::leftToRight},  // CJK punctuation to unified ideographs
    {0xFF00, 0xFFEF, kHan, TextDirection::leftToRight},  // full-width forms
};

const ScriptRow* scriptOf(std::uint32_t code) {
    const ScriptRow* row = std::find_if(
        std::begin(kScripts), std::end(kScripts),
        [code](const ScriptRow& script) { return code >= script.first && code <= script.last; });
    return row != std::end(kScripts) ? row : nullptr;
}

}  // namespace

std::vector<TextRun> textRuns(std::string_view text) {
    std::vector<TextRun> runs;
    int script = kCommon;  // the last run's, common only while the line has no script yet
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t begin = at;
        const ScriptRow* row = scriptOf(nextCharacter(text, at));
        if (runs.empty() || (row != nullptr && script != kCommon && row->script != script)) {
            runs.push_back({begin, at, TextDirection::leftToRight});
        }
        runs.back().end = at;
        if (row != nullptr && row->script != script) {
            script = row->script;
            runs.back().direction = row->direction;
        }
    }
    return runs;
}

std::vector<PlacedCharacter> placedCharacters(std::string_view text,
                                              const std::vector<TextRun>& runs) {
    std::vector<PlacedCharacter> placed;
    int cell = 0;
    for (const TextRun& run : runs) {
        const std::size_t first = placed.size();
        const int runStart = cell;
        for (std::size_t at = run.begin; at < run.end;) {
            const std::uint32_t code = nextCharacter(text, at);
            placed.push_back({code, glyphOf(code), cell, cellsOfCharacter(code)});
            cell += placed.back().cells;
        }
        if (run.direction == TextDirection::rightToLeft) {
            for (std::size_t i = first; i < placed.size(); ++i) {
                placed[i].cell = runStart + cell - placed[i].cell - placed[i].cells;
            }
        }
    }
    return placed;
}

bool textHasTallGlyph(const char* text) {
    const std::string_view line(text);
    for (std::size_t at = 0; at < line.size();) {
        const std::uint32_t code = nextCharacter(line, at);
        if (code >= 0x80 && (code & kRawByte) == 0) {
            return true;
        }
    }
    return false;
}

int cellsOfText(const char* text) {
    const std::string_view line(text);
    int cells = 0;
    for (std::size_t at = 0; at < line.size();) {
        cells += cellsOfCharacter(nextCharacter(line, at));
    }
    return cells;
}

std::size_t bytesWithinCells(const char* text, int cells) {
    const std::string_view line(text);
    std::size_t within = 0;
    for (int taken = 0; within < line.size();) {
        std::size_t next = within;
        taken += cellsOfCharacter(nextCharacter(line, next));
        if (taken > cells) {
            break;
        }
        within = next;
    }
    return within;
}
