// This folder's words that a person reads, as its tables hold them: marked
// for xgettext (po/make-template) and said in the reader's language by the
// layers above, which have the catalogs (i18n/words.h). analysis/ itself
// stays free of them.
#pragma once

constexpr const char* saidAbove(const char* message) {
    return message;
}
