#pragma once

#include "engine/particles.h"
#include "game/core/feature.h"
#include "game/core/keys.h"

#include <array>

// What the scene's effect templates are given so that their clones move and come to an end.
namespace game {

/// Moves along one of the node's own axes, and destroys the node once it has passed a bound in its parent's units.
class Drift : public engine::Component {
public:
    struct Course {
        engine::Vec2 axis; ///< Right, up or down.
        float speed;       ///< World units per second.
        float bound;       ///< Measured along the axis.
    };

    Drift(Node& node, const Course& course) : Component(node), course_(course) {}

    void start() override;
    void frame() override;

private:
    Course course_;
    engine::Vec2 step_;
};

struct WeedMoneyFallAnimation : Drift {
    explicit WeedMoneyFallAnimation(Node& node) : Drift(node, {{0, -1}, 1, 720}) {}
};

struct WeedPacketAnimation : Drift {
    explicit WeedPacketAnimation(Node& node) : Drift(node, {{0, 1}, 2, 650}) {}
};

struct WeedboxAnimation : Drift {
    explicit WeedboxAnimation(Node& node) : Drift(node, {{1, 0}, 0.3F, 500}) {}
};

/// The eight leaf pictures of every strain, looked up once.
class LeafPictures {
public:
    static constexpr int perStrain = 8;
    using Set = std::array<const engine::Gallery::Entry*, perStrain>;

    /// Both count from 0.
    static std::string path(int strain, int picture);

    LeafPictures(engine::Gallery& gallery, const engine::Prefs& prefs);

    const Set& worn() const;

private:
    const engine::Prefs& prefs_;
    std::array<Set, strainCount> sets_{};
};

/// A leaf of the strain that was worn when it started. It flutters by showing another picture in every frame.
class WeedFallAnimation : public Drift {
public:
    WeedFallAnimation(Node& sprite, const LeafPictures& leaves)
        : Drift(sprite, {{1, 0}, 0.5F, 15}), sprite_(dynamic_cast<Sprite&>(sprite)), leaves_(leaves) {}

    void start() override;
    void frame() override;

private:
    Sprite& sprite_;
    const LeafPictures& leaves_;
    const LeafPictures::Set* pictures_ = nullptr;
};

using WeedsmallAnimation3 = WeedFallAnimation;

/// Turns clockwise by the game clock, so that all that carry it are in step.
class WeedMoneyRotateAnimation : public engine::Component {
public:
    using Component::Component;
    void frame() override;
};

/// Destroys its node one second after it starts.
class destroythisobject : public engine::Component {
public:
    explicit destroythisobject(Node& node) : Component(node), life_(stage().scheduler()) {}
    void start() override;

private:
    engine::Timer life_;
};

using destroythisobject3 = destroythisobject;
using magicwaveClose = destroythisobject;

/// A shower of coins and bills.
class money_falling_script : public engine::Component {
public:
    money_falling_script(Node& node, engine::Particles& coins, engine::Particles& bills)
        : Component(node), coins_particle_(coins), bill_particle_(bills) {}

    void generate_particle();

private:
    engine::Particles& coins_particle_;
    engine::Particles& bill_particle_;
};

} // namespace game
