/*
 * Loads full-screen advertisements ahead of use and holds them until something asks to show one. A
 * finished load leads through loaded() and waitforzelvan() to an interstitial after a tenth of a
 * second, while paced requests go by adBufferTimer_, a count of seconds that BufferTime() raises.
 * Showing an advertisement sets that count back on some paths and not on others.
 */
#include "game/core/ads.h"

#include "game/core/keys.h"

namespace game {
namespace {

constexpr int secondsBetweenAds = 120;

bool isReady(const std::unique_ptr<engine::FullScreenAd>& ad) {
    return ad && ad->ready();
}

} // namespace

Ads::Ads(const Context& context)
    : Feature(context), advertising_(context.advertising), log_(context.log), units_(context.settings.ads) {
    bindClose("noAdsPopupClose", scene_.get("noAdsPopup"));
    bind("OnZelvanDestroy", &Ads::OnZelvanDestroy);
}

bool Ads::allowed() const {
    return prefs_.get(keys::purchasednoads) == 0;
}

void Ads::requestAtLaunch() {
    if (allowed()) {
        if (prefs_.isSet(keys::didtutorialfinish)) RequestBanner();
        RequestInterstitial();
    }
    // Rewarded videos are requested even when the other advertisements are turned off.
    RequestRewarded();
}

void Ads::RequestBanner() {
    OnZelvanDestroy();
    bannerView_ = advertising_.loadBanner(units_.at(bannerUnit));
}

void Ads::RequestInterstitial() {
    advertising_.loadInterstitial(units_.at(interstitialUnit),
                                  [this](auto ad) { loaded(interstitial_, std::move(ad)); });
}

void Ads::RequestRewarded() {
    advertising_.loadRewarded(units_.at(rewardedUnit), [this](auto ad) { loaded(rewardedAd_, std::move(ad)); });
}

void Ads::loaded(std::unique_ptr<engine::FullScreenAd>& held, std::unique_ptr<engine::FullScreenAd> ad) {
    // A null result leaves the advertisement held before in place.
    if (ad) held = std::move(ad);
    // A loaded rewarded video also comes through here, so it too can bring up an interstitial that
    // is waiting.
    if (prefs_.isSet(keys::didtutorialfinish) && allowed()) waitforzelvan(100ms);
}

void Ads::waitforzelvan(engine::Seconds wait) {
    scheduler_.after(wait, [this] {
        if (prefs_.isSet(keys::didtutorialfinish) && showReadyInterstitial()) adBufferTimer_ = 0;
    });
}

bool Ads::showReadyInterstitial() {
    if (!isReady(interstitial_)) return false;
    interstitial_->show({});
    return true;
}

void Ads::showPacedInterstitial() {
    // The count must pass 120, so 120 itself is still too early and 121 is enough.
    if (!allowed() || adBufferTimer_ <= secondsBetweenAds) return;
    if (showReadyInterstitial()) {
        adBufferTimer_ = 0;
    } else {
        // The count stays as it is, so the next call tries again at once.
        RequestInterstitial();
    }
}

void Ads::showInterstitial() {
    if (allowed()) showReadyInterstitial();
}

void Ads::showVideo(Node& noVideoPopup, std::function<void(ShowResult)> handleResult) {
    if (isReady(rewardedAd_)) {
        // The handler hears of Finished alone, and is not called at all when the popup is shown
        // instead.
        rewardedAd_->show([handle = std::move(handleResult)] { handle(ShowResult::Finished); });
    } else {
        noVideoPopup.show();
    }
}

bool Ads::concludeVideo(ShowResult result) {
    if (result == ShowResult::Failed) log_.write(engine::Log::Level::Error, "Video failed to show.");
    if (result == ShowResult::Skipped) log_.write(engine::Log::Level::Warning, "Video was skipped.");
    // A skipped video restarts the pacing like a finished one, but a failed one does not.
    if (result == ShowResult::Skipped || result == ShowResult::Finished) adBufferTimer_ = 0;
    return result == ShowResult::Finished;
}

} // namespace game
