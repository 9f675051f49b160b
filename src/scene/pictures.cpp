/*
 * Registers drawings in the gallery under the names the rules ask for, and turns a wardrobe item
 * into the path of its picture. Most of the drawings reuse one white-label file under several
 * names, told apart by tint and rotation. definePictures has to run on the gallery before a
 * picture is asked for by one of these names, while pictureOf needs no gallery and only works out
 * a string.
 */
#include "scene/pictures.h"

#include "game/core/effect_components.h"
#include "game/raids/raids.h"
#include "scene/strains.h"
#include "scene/theme.h"

#include <fmt/core.h>

namespace scene {
namespace {

using engine::Picture;

// The order is the rule here: an item's number less one is its place, so new tops go at the end.
constexpr std::array tops{"ziplock", "stapled",       "wooden_clip", "plastic_clip", "velvet",
                          "leather", "aluminium_zip", "led_clip",    "lazer_clip"};

Picture drawing(std::string path, engine::Colour tint = {}, float rotation = 0) {
    return {Picture::Kind::Drawing, std::move(path), tint, rotation};
}

} // namespace

void definePictures(engine::Gallery& gallery) {
    for (int strain = 0; strain < game::strainCount; ++strain) {
        for (int each = 0; each < game::LeafPictures::perStrain; ++each) {
            // Tip first along its way, and each a little turned, so that a leaf flutters.
            const float turn = -100 + 3 * static_cast<float>(each);
            gallery.define(game::LeafPictures::path(strain, each),
                           drawing("effects/leaf", engine::Colour::rgb(strainLooks[strain].leaves), turn));
        }
    }

    gallery.define(game::Raids::faceDown, drawing("raid/card_back"));
    // Cards count from 1 and their names are the bare numbers, so card 1 is asked for as "1" and
    // drawn from raid/card_1.
    for (int card = 1; card <= game::Raids::cardCount; ++card) {
        gallery.define(std::to_string(card), drawing(fmt::format("raid/card_{}", card)));
    }

    gallery.define("btn_Get", drawing("effects/button", engine::Colour::rgb(0xffc531)));
    gallery.define("btn_Equip", drawing("effects/button", theme::blue.top));
    gallery.define("btn_Equipped", drawing("effects/button", theme::green.top));
}

std::string pictureOf(const game::Item& item) {
    // Numbers start at 1, so top 1 is tops/ziplock and top 9 tops/lazer_clip. With at(), a number
    // of 0 or 10 throws instead of reading past the array.
    if (item.family == game::family::top) return fmt::format("tops/{}", tops.at(item.number - 1));
    if (item.family == game::family::weed) return fmt::format("weed/{}", strainLooks.at(item.number - 1).drawing);
    return std::string(item.resource);
}

} // namespace scene
