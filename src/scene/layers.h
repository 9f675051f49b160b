#pragma once

#include "scene/widgets/basics.h"

namespace scene {

/// The main panel and the layers in it, from the back to the front. They follow the screen's size, the banner at the
/// bottom and the warning at the top.
class Layers {
public:
    static constexpr float bannerHeight = 110;
    static constexpr float warningHeight = 92;

    explicit Layers(Node& root);

    /// Makes the others leave room for it while it is shown.
    void makeRoomFor(const Node& banner) { banner_ = &banner; }
    /// Makes all but the notices, which hold it, leave room above them while it is shown.
    void makeRoomAbove(const Node& warning) { warning_ = &warning; }

private:
    void fit();

    Node& margins_;
    Node& zoom_;
    Node& mainPanel_;
    const Node* banner_ = nullptr;
    const Node* warning_ = nullptr;

public:
    Node& background; ///< Covers the panel, in the shape of a phone.
    Node& main;
    Node& panels; ///< No taller than a list needs.
    Node& popups;
    Node& services;      ///< Also covers the banner.
    Node& interruptions; ///< The interstitial and the quit dialog. Whichever came last lies on top.
    Node& notices;       ///< Nothing on it takes a press.
};

} // namespace scene
