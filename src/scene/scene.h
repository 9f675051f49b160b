#pragma once

#include "game/core/effect_components.h"
#include "scene/layers.h"
#include "scene/services/house_ads.h"
#include "scene/services/link_opener.h"
#include "scene/services/save_warning.h"
#include "scene/services/share_sheet.h"

namespace scene {

/// Builds all that the player sees on a stage, under the names by which the rules find it. It never writes to the save.
class Scene {
public:
    Scene(engine::Stage& stage, const engine::Prefs& prefs, engine::Device& device, engine::Audio& audio,
          bool testMode);

    HouseAds& ads() { return ads_; }
    ShareSheet& sharing() { return sharing_; }
    LinkOpener& links() { return links_; }

    SaveWarning& saveWarning() { return saveWarning_; }

private:
    game::LeafPictures leaves_;
    Layers layers_;
    ShareSheet sharing_;
    HouseAds ads_;
    SaveWarning saveWarning_;
    LinkOpener links_;
};

} // namespace scene
