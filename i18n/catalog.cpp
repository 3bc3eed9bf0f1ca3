/*
 * Reads and builds message catalogs in gettext's compiled binary format, each held whole in one
 * string of bytes. catalogValid checks both string tables once; the lookups afterwards index the
 * bytes without checking again, so bytes from elsewhere must pass it first. All lookups share one
 * binary search, which needs the originals sorted by their bytes. They return views into the
 * catalog, or the caller's own text where a translation is missing, so both must outlive the
 * result.
 */
#include "i18n/catalog.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kMagic = 0x950412deu;
constexpr std::size_t kHeaderBytes = 28;  // magic, revision, count, two tables, the hash's two

// The little-endian word at at; the caller has checked that it lies within.
std::uint32_t word(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Built from the highest byte down, so the machine's own byte order doesn't matter: DE 12 04
    // 95 gives 0x950412de.
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

struct Tables {
    std::uint32_t count;
    std::uint32_t originals;
    std::uint32_t translations;
};

Tables tablesOf(std::string_view bytes) {
    return {word(bytes, 8), word(bytes, 12), word(bytes, 16)};
}

// The string of table entry i: its length and offset, the NUL after it not counted.
std::string_view entry(std::string_view bytes, std::uint32_t table, std::uint32_t i) {
    // An entry is 8 bytes, length then offset: entry 2 of a table at 28 starts at 44.
    const std::size_t at = table + static_cast<std::size_t>(i) * 8;
    return bytes.substr(word(bytes, at + 4), word(bytes, at));
}

// The translation of the original whose bytes, up to its first NUL, are key.
std::string_view lookUp(std::string_view catalog, std::string_view key) {
    const Tables tables = tablesOf(catalog);
    std::uint32_t low = 0;
    // The match, if there is one, stays within low up to but not including high; a count of 0 ends
    // at once.
    std::uint32_t high = tables.count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        std::string_view original = entry(catalog, tables.originals, middle);
        original = original.substr(0, original.find('\0'));  // a plural's singular
        const int order = original.compare(key);
        if (order == 0) {
            return entry(catalog, tables.translations, middle);
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return {};
}

bool entriesWithin(std::string_view bytes, std::uint32_t table, std::uint32_t count) {
    // The first test keeps the subtraction from wrapping; dividing, not multiplying count by 8,
    // avoids overflow on a huge count.
    if (table > bytes.size() || (bytes.size() - table) / 8 < count) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = table + static_cast<std::size_t>(i) * 8;
        const std::size_t length = word(bytes, at);
        const std::size_t offset = word(bytes, at + 4);
        // An equal length is refused too, since the NUL needs a byte: at offset 90 of 100, at most
        // 9 fit.
        if (offset > bytes.size() || bytes.size() - offset <= length ||
            bytes[offset + length] != '\0') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool catalogValid(std::string_view bytes) {
    // The size comes first because word reads unchecked. The originals' order is not checked.
    if (bytes.size() < kHeaderBytes || word(bytes, 0) != kMagic || word(bytes, 4) != 0) {
        return false;
    }
    const Tables tables = tablesOf(bytes);
    return entriesWithin(bytes, tables.originals, tables.count) &&
           entriesWithin(bytes, tables.translations, tables.count);
}

std::string_view translated(std::string_view catalog, std::string_view message) {
    const std::string_view found = lookUp(catalog, message);
    // For a plural this is its first form. An empty translation counts as none.
    const std::string_view first = found.substr(0, found.find('\0'));
    return first.empty() ? message : first;
}

std::string_view translatedPlural(std::string_view catalog, std::string_view singular,
                                  std::string_view plural, int form) {
    std::string_view forms = lookUp(catalog, singular);
    // Each pass drops one form and its NUL; running out of forms leaves the view empty, which
    // selects the fallback below.
    for (int i = 0; i < form && !forms.empty(); ++i) {
        const std::size_t end = forms.find('\0');
        forms = end == std::string_view::npos ? std::string_view{} : forms.substr(end + 1);
    }
    const std::string_view chosen = forms.substr(0, forms.find('\0'));
    return !chosen.empty() ? chosen : form == 0 ? singular : plural;
}

std::string_view catalogHeader(std::string_view catalog) {
    return lookUp(catalog, "");
}

// The messages must come sorted by original, as nothing here sorts them.
std::string compiledCatalog(std::span<const CatalogMessage> messages) {
    const auto count = static_cast<std::uint32_t>(messages.size());
    const std::uint32_t originals = kHeaderBytes;
    // Two messages put the tables at 28 and 44 and the strings at 60.
    const std::uint32_t translations = originals + 8 * count;
    const std::uint32_t strings = translations + 8 * count;
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>(value >> (8 * i) & 0xffu);
        }
    };
    // An empty hash table, at the strings' start as msgfmt places it.
    for (const std::uint32_t value : {kMagic, 0u, count, originals, translations, 0u, strings}) {
        put(value);
    }
    // Offsets are assigned before the strings are written, so both loops must keep the same order,
    // with one byte more per string for its NUL.
    std::uint32_t at = strings;
    for (const auto text : {&CatalogMessage::original, &CatalogMessage::translation}) {
        for (const CatalogMessage& message : messages) {
            const auto length = static_cast<std::uint32_t>((message.*text).size());
            put(length);
            put(at);
            at += length + 1;
        }
    }
    for (const auto text : {&CatalogMessage::original, &CatalogMessage::translation}) {
        for (const CatalogMessage& message : messages) {
            bytes += message.*text;
            bytes += '\0';
        }
    }
    return bytes;
}
