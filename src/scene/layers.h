#pragma once

#include "scene/widgets/basics.h"

namespace scene {

/// The main panel and the layers in it, from the back to the front. They follow the screen's size and the banner.
class Layers {
public:
    static constexpr float bannerHeight = 110;

    explicit Layers(Node& root);

    /// Makes the others leave room for it while it is shown.
    void makeRoomFor(const Node& banner) { banner_ = &banner; }

private:
    void fit();

    Node& margins_;
    Node& zoom_;
    Node& mainPanel_;
    const Node* banner_ = nullptr;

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
