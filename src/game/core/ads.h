#pragma once

#include "game/core/feature.h"

#include <memory>

namespace game {

enum class ShowResult { None, Finished, Skipped, Failed };

/// When advertisements are requested and shown. The banner and the rewarded video are requested once per launch.
class Ads : public Feature {
public:
    /// The keys of the settings that hold the unit identifiers.
    static constexpr const char* bannerUnit = "banner_unit";
    static constexpr const char* interstitialUnit = "interstitial_unit";
    static constexpr const char* rewardedUnit = "rewarded_unit";

    explicit Ads(const Context& context);

    void requestAtLaunch();
    /// Counts one second since the last full-screen advertisement.
    void BufferTime() { ++adBufferTimer_; }

    /// Shows an interstitial, or asks for one, if the last advertisement is long enough ago.
    void showPacedInterstitial();
    /// Shows one if it is ready, whatever the pacing.
    void showInterstitial();
    void OnZelvanDestroy() { bannerView_.reset(); }

    /// Shows the rewarded video, or the given popup if none is ready.
    void showVideo(Node& noVideoPopup, std::function<void(ShowResult)> handleResult);
    /// What every video's outcome leads to. Returns whether the reward was earned.
    bool concludeVideo(ShowResult result);

private:
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewarded();
    void loaded(std::unique_ptr<engine::FullScreenAd>& held, std::unique_ptr<engine::FullScreenAd> ad);
    void waitforzelvan(engine::Seconds wait);
    bool showReadyInterstitial();
    bool allowed() const;

    engine::Advertising& advertising_;
    engine::Log& log_;
    const engine::Settings::Table& units_;
    std::unique_ptr<engine::BannerAd> bannerView_;
    std::unique_ptr<engine::FullScreenAd> interstitial_;
    std::unique_ptr<engine::FullScreenAd> rewardedAd_;
    int adBufferTimer_ = 0;
};

} // namespace game
