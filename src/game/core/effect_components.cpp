/*
 * Drives the cloned effects: drifting nodes work out one step when they start and add it to their
 * position in every frame until they pass their bound. A falling leaf builds on that drift and
 * borrows the picture set of the strain worn at its start, so a later change of strain does not
 * touch it.
 */
#include "game/core/effect_components.h"

#include "game/core/effects.h"

#include <fmt/core.h>

namespace game {

void Drift::start() {
    // The speed becomes canvas units per frame, and dividing by the parent's scale turns that into
    // the units in which the position is held. Turning the node later does not bend its path.
    const float canvasUnits = course_.speed * engine::Stage::unitsPerWorldUnit / engine::framesPerSecond;
    step_ = rotated(course_.axis * canvasUnits, node().rotation()) / node().parent()->toCanvas().scale;
}

void Drift::frame() {
    const engine::Vec2 position = node().position();
    if (position.x * course_.axis.x + position.y * course_.axis.y > course_.bound) node().destroy();
    node().at(position + step_);
}

std::string LeafPictures::path(int strain, int picture) {
    // Strain 0 and picture 0 give "Particles/w0/01". The fixed zero fits picture numbers of one
    // digit.
    return fmt::format("Particles/w{}/0{}", strain, picture + 1);
}

LeafPictures::LeafPictures(engine::Gallery& gallery, const engine::Prefs& prefs) : prefs_(prefs) {
    for (int strain = 0; strain < strainCount; ++strain) {
        for (int each = 0; each < perStrain; ++each) sets_[strain][each] = &gallery.find(path(strain, each));
    }
}

const LeafPictures::Set& LeafPictures::worn() const {
    return sets_[wornStrain(prefs_)];
}

void WeedFallAnimation::start() {
    Drift::start();
    pictures_ = &leaves_.worn();
    sprite_.setPicture(*pictures_->front());
}

void WeedFallAnimation::frame() {
    sprite_.setPicture(*(*pictures_)[stage().random().range(0, LeafPictures::perStrain)]);
    Drift::frame();
}

void WeedMoneyRotateAnimation::frame() {
    constexpr double degreesPerSecond = -10;
    // The angle is computed from the time, not added up: at 45 seconds, -450 becomes -90.
    node().setRotation(static_cast<float>(std::fmod(degreesPerSecond * stage().scheduler().now().count(), 360)));
}

void destroythisobject::start() {
    life_.after(1s, [this] { node().destroy(); });
}

void money_falling_script::generate_particle() {
    coins_particle_.emit(stage().random().range(4, 7));
    bill_particle_.emit(stage().random().range(2, 4));
}

} // namespace game
