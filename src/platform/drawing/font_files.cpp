/*
 * Finds the game's three fonts by exact PostScript name through Fontconfig, and turns a failed
 * lookup into an exception that names the package to install.
 */
#include "platform/drawing/font_files.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// Pairs a Fontconfig object with the function that frees it, which is not called for null.
template <class T> using Held = std::unique_ptr<T, void (*)(T*)>;

/// Listing, unlike matching, never offers a substitute.
std::filesystem::path find(FcConfig* config, const char* postscriptName, std::string_view package) {
    const Held<FcPattern> wanted(FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, postscriptName, nullptr),
                                 FcPatternDestroy);
    const Held<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const Held<FcFontSet> found(FcFontList(config, wanted.get(), fields.get()), FcFontSetDestroy);

    FcChar8* file = nullptr;
    // The count is tested before `fonts[0]` is read, and when several files match, the first
    // listed is taken.
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error(
            fmt::format("The font {} is missing. Install it; on Debian it is in {}.", postscriptName, package));
    }
    // The string belongs to `found`, so the path must copy it before the set is freed on return.
    return reinterpret_cast<const char*>(file);
}

} // namespace

FontFiles findFonts() {
    const Held<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    return {
        .bold = find(config.get(), "Lato-Bold", "fonts-lato"),
        .black = find(config.get(), "Lato-Black", "fonts-lato"),
        .colourGlyphs = find(config.get(), "NotoColorEmoji", "fonts-noto-color-emoji"),
    };
}

} // namespace platform
