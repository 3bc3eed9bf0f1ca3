# cmake -DOUT=FILE -DDIR=DIR -DLANGUAGES="de;es;..." -P embed_catalogs.cmake:
# writes FILE, the C++ source of wordsOf (i18n/words.h), with each
# language's compiled catalog DIR/TOKEN.mo as an array of its bytes, so that
# the programs and the pages open no file for their words.
set(arrays "")
set(rows "")
string(REPLACE " " ";" LANGUAGES "${LANGUAGES}")
foreach(language ${LANGUAGES})
  file(READ ${DIR}/${language}.mo bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(LENGTH "${bytes}" length)
  math(EXPR size "${length} / 5")
  set(arrays "${arrays}constexpr unsigned char k_${language}[] = {${bytes}};\n")
  set(rows "${rows}    {\"${language}\", k_${language}, ${size}},\n")
endforeach()
file(WRITE ${OUT}.new "// Made by cmake/embed_catalogs.cmake from po/*.po: not to be edited.
#include \"i18n/words.h\"

#include <cstddef>

#include \"i18n/languages.h\"

namespace {

${arrays}
struct BuiltIn {
    const char* token;
    const unsigned char* bytes;
    std::size_t size;
};

constexpr BuiltIn kCatalogs[] = {
${rows}};

}  // namespace

Words wordsOf(std::string_view token) {
    for (const BuiltIn& built : kCatalogs) {
        if (token == built.token) {
            return {std::string_view(reinterpret_cast<const char*>(built.bytes), built.size),
                    languageOfToken(token)->plural};
        }
    }
    return {};
}
")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
