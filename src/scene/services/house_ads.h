#pragma once

#include "engine/services.h"
#include "scene/layers.h"
#include "scene/widgets/bar.h"

namespace scene {

/// Advertisements for the maker's other games, drawn by the game itself. It runs on beneath them.
class HouseAds : public engine::Advertising {
public:
    explicit HouseAds(Layers& layers);

    /// While they are not, every load fails.
    void setAvailable(bool available) { available_ = available; }

    std::unique_ptr<engine::BannerAd> loadBanner(const std::string& unit) override;
    void loadInterstitial(const std::string& unit, Loaded loaded) override;
    void loadRewarded(const std::string& unit, Loaded loaded) override;

private:
    /// Shows one game or another.
    struct Poster {
        Node& root;
        Sprite& art;
        Label& name;
        Label& slogan;

        void present() const;
    };
    using Presenter = std::function<void(std::function<void()> onReward)>;
    class Banner;
    class Handle;

    static Poster makeBanner(Node& layer);
    static Poster makeFullScreen(Node& layer, const std::string& name, engine::Colour colour);
    void load(Loaded loaded, Presenter present);
    void playVideo(std::function<void()> onReward);
    void adClose();

    engine::Scheduler& scheduler_;
    Poster banner_;
    Poster video_;
    Poster interstitial_;
    Bar& progress_;
    Label& status_;
    engine::Timer playback_{scheduler_};
    bool available_ = true;
};

} // namespace scene
