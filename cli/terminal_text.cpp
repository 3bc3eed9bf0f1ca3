/*
 * Splits text at its newlines and wraps each line on its own, measuring in terminal cells but
 * cutting by bytes. A line that fits passes through unchanged; a longer one is cut row by row, the
 * later rows set in by an indent worked out once from the whole line.
 */
#include "cli/terminal_text.h"

#include <vector>

#include "raster/text_layout.h"

namespace {

int cellsOf(const std::string& text) {
    return cellsOfText(text.c_str());
}

// Where a wrapped line's text starts: under the description of an option's
// row ("  -x, --long V  what it does"), else under the line's first word.
std::size_t hangingIndent(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        return 0;
    }
    if (line[first] == '-' || first >= 2) {
        const std::size_t gap = line.find("  ", first);
        if (gap != std::string::npos) {
            const std::size_t text = line.find_first_not_of(' ', gap);
            // A description starting past the line's middle is not used, as it would leave narrow
            // rows: in a 100-byte line, text at byte 50 counts, but at 51 the first word's place
            // is taken.
            if (text != std::string::npos && text < line.size() / 2 + 1) {
                return text;
            }
        }
    }
    return first;
}

// One line made lines of at most columns cells.
void wrapLine(const std::string& line, int columns, std::string& out) {
    if (cellsOf(line) <= columns) {
        out += line;
        return;
    }
    const std::string indent(hangingIndent(line), ' ');
    std::string rest = line;
    bool first = true;
    while (!rest.empty()) {
        // The first row still has the line's own leading spaces in rest, so adding the indent
        // there would double them.
        const std::string lead = first ? "" : indent;
        const int room = columns - cellsOf(lead);
        std::size_t fits = bytesWithinCells(rest.c_str(), room);
        if (fits >= rest.size()) {
            out += lead + rest;
            return;
        }
        // The last space within it, past the indent; else between characters.
        std::size_t cut = rest.rfind(' ', fits);
        const std::size_t start = first ? indent.size() : 0;
        if (cut == std::string::npos || cut <= start) {
            // Where not even one character fits, two more cells are allowed, so that a wide
            // character is still taken when room is 1.
            cut = fits == 0 ? bytesWithinCells(rest.c_str(), room + 2) : fits;
            out += lead + rest.substr(0, cut) + "\n";
            rest = rest.substr(cut);
        } else {
            out += lead + rest.substr(0, cut) + "\n";
            rest = rest.substr(rest.find_first_not_of(' ', cut) == std::string::npos
                                   ? rest.size()
                                   : rest.find_first_not_of(' ', cut));
        }
        first = false;
    }
}

}  // namespace

std::string wrappedToColumns(const std::string& text, int columns) {
    std::string out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        const std::size_t to = end == std::string::npos ? text.size() : end;
        wrapLine(text.substr(from, to - from), columns, out);
        if (end != std::string::npos) {
            out += '\n';
        }
        // Steps past the newline; after a last line without one, from becomes size + 1 and the
        // loop ends.
        from = to + 1;
    }
    return out;
}
