#pragma once

#include "game/core/ads.h"

namespace game {

/// The back key asks whether to quit, over whatever is showing.
class QuitDialog : public Feature {
public:
    QuitDialog(const Context& context, Ads& ads) : Feature(context), ads_(ads) {
        bind("applicationQuitYesClick", [this] { stage_.quit(); });
        bindClose("applicationQuitYesClose", QuitApplication_);
    }

    void frame() {
        if (!stage_.input().backPressed()) return;
        QuitApplication_.show();
        ads_.showInterstitial();
    }

private:
    Ads& ads_;
    Node& QuitApplication_ = scene_.get("QuitApplication");
};

} // namespace game
