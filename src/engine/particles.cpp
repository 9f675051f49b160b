/*
 * Scatters short-lived pictures and draws each one straight from its birth time, direction and
 * vigour. Expired particles are removed only when emit adds new ones; until then paint passes over
 * them.
 */
#include "engine/particles.h"

#include "engine/stage.h"

#include <algorithm>

namespace engine {

Particles::Particles(Node& parent, const Gallery::Entry& picture, const Style& style)
    : Node(parent), picture_(picture.second), style_(style) {}

void Particles::emit(int count) {
    const Seconds now = stage().scheduler().now();
    std::erase_if(particles_, [&](const Particle& particle) { return now - particle.born >= style_.life; });
    particles_.reserve(particles_.size() + count);

    // One to each slice of the fan, so that a handful never flies off in a clump.
    Random& random = stage().random();
    for (int slice = 0; slice < count; ++slice) {
        // With 4 particles and a spread of 360, the first slice covers 0 to 0.25, which is a
        // direction from -180 to -90 degrees.
        const float across = (static_cast<float>(slice) + random.between(0, 1)) / static_cast<float>(count);
        particles_.push_back({now, (across - 0.5F) * style_.spread, random.between(0.65F, 1)});
    }
}

void Particles::paint(Canvas& canvas, const Placement& at) const {
    const int quality = stage().qualityLevel();
    for (int index = 0; const Particle& particle : particles_) {
        const Seconds age = stage().scheduler().now() - particle.born;
        // At quality 0 one particle in bestQuality + 1 is drawn, and at bestQuality none is left
        // out on that account. Expired ones are counted too, so the same particles stay picked
        // until the next emit.
        if (index++ % (Stage::bestQuality + 1) > quality || age >= style_.life) continue;

        const auto time = static_cast<float>(age.count());
        const auto spent = static_cast<float>(age / style_.life);
        const Vec2 flown = rotated({0, style_.start + style_.speed * particle.vigour * time}, particle.direction);
        Placement place = at;
        place.centre = at.centre + Vec2{flown.x, style_.gravity * time * time / 2 - flown.y} * at.scale;
        place.size = {style_.size, style_.size};
        place.rotation = particle.direction * time;
        // Fully opaque for the first two thirds of its life, then fading evenly: at five sixths
        // the factor is 0.5.
        place.alpha *= std::min(1.F, 3 * (1 - spent));
        canvas.picture(picture_, {}, place);
    }
}

} // namespace engine
