// A compiled GNU gettext catalog: the bytes of the .mo file that msgfmt
// writes, built into the program, so that nothing is opened at run time and
// the desktop and the page read the same. Written here rather than taken
// from glibc's gettext: the browser's build has no glibc, and one reader of
// the same bytes serves both builds alike.
//
// The originals are found by binary search: msgfmt writes them sorted by
// their bytes. A message with a context is "context\x04message", as
// gettext's pgettext makes it; a plural's original is its singular, and its
// translation holds one form after another, each ended by a NUL.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Whether bytes are a catalog this reader takes: the magic number of a
// little-endian .mo file, revision 0, and every string within the bytes and
// ended by a NUL. A caller checks a catalog once, before any lookup.
bool catalogValid(std::string_view bytes);

// The translation of message, or message itself where the catalog has
// none or an empty one. Precondition: catalogValid(catalog).
std::string_view translated(std::string_view catalog, std::string_view message);

// The plural translation of singular, its form `form` (0 for the first);
// the singular or the plural as given where the catalog has none.
// Precondition: catalogValid(catalog).
std::string_view translatedPlural(std::string_view catalog, std::string_view singular,
                                  std::string_view plural, int form);

// The catalog's header, the translation of "": "Language: de\n..."; "" for none.
std::string_view catalogHeader(std::string_view catalog);

struct CatalogMessage {
    std::string_view original;     // a plural's as singular, NUL, plural
    std::string_view translation;  // a plural's as its forms, NUL between them
};

// The bytes of the compiled catalog of messages, as msgfmt --no-hash writes
// them: the header, the originals' table and the translations', then the
// originals and the translations, each NUL-ended. Precondition: messages
// sorted by original, "" (the header) first where there is one.
std::string compiledCatalog(std::span<const CatalogMessage> messages);
