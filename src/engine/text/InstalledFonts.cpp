/*
 * Finds installed fonts through fontconfig and opens them with FreeType. Match describes the
 * wanted face as a pattern, asks for the nearest one, and keeps the opened Typeface under its file
 * and index, so different wishes that lead to the same face share one object. The system owns
 * these faces; callers get plain pointers.
 */
#include "engine/text/InstalledFonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

namespace fm {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

Pattern Wish(const std::string& family, bool bold, std::optional<char32_t> needed) {
    Pattern wish{FcPatternCreate(), FcPatternDestroy};
    FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wish.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(wish.get(), FC_OUTLINE, FcTrue);
    FcPatternAddBool(wish.get(), FC_COLOR, FcFalse);
    if (needed) {
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, *needed);
        FcPatternAddCharSet(wish.get(), FC_CHARSET, characters);
        // The pattern holds its own reference to the set, so only ours is given up.
        FcCharSetDestroy(characters);
    }
    return wish;
}

}  // namespace

InstalledFonts::InstalledFonts() : config_(FcInitLoadConfigAndFonts()) {
    FT_Init_FreeType(&library_);
}

InstalledFonts::~InstalledFonts() {
    // Faces opened from the library must go before it does, and members are destroyed only after
    // this body has run.
    open_.clear();
    FT_Done_FreeType(library_);
    if (config_) FcConfigDestroy(config_);
}

Typeface* InstalledFonts::Match(const std::string& family, bool bold, std::optional<char32_t> needed) {
    const Pattern wish = Wish(family, bold, needed);
    // Fontconfig requires both substitutions, in this order, before a match.
    FcConfigSubstitute(config_, wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());
    FcResult result;
    const Pattern found{FcFontMatch(config_, wish.get(), &result), FcPatternDestroy};

    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    int index = 0;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);

    const auto [entry, isNew] = open_.try_emplace({reinterpret_cast<const char*>(file), index});
    // The file name belongs to the found pattern, which dies on return, so the key's copy is
    // passed. The result is kept whatever it is, and no file is tried twice.
    if (isNew) entry->second = Typeface::Open(library_, entry->first.first, index);
    return entry->second.get();
}

}  // namespace fm
