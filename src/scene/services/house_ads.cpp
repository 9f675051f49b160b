/*
 * Plays the part of an advertising service with posters for other games. The banner, the video and
 * the interstitial are built once and stay hidden, and each showing only fills a poster with a
 * random game. A load answers after a short delay with a handle that can be shown once, or with
 * null while ads are unavailable. Only the video gives a reward, and only if it is left to run to
 * its end.
 */
#include "scene/services/house_ads.h"

#include "scene/other_games.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"

#include <fmt/core.h>

namespace scene {
namespace {

constexpr engine::Seconds loadTime = 500ms;
constexpr int videoFrames = 5 * engine::framesPerSecond;

void markAsAdvertisement(Node& node, Vec2 corner, Vec2 offset) {
    text(node.add<Box>(theme::flat(theme::gold, 10), Vec2{60, 40}).at(corner, offset), "AD",
         theme::gain.coloured(theme::ink), 52);
}

} // namespace

class HouseAds::Banner : public engine::BannerAd {
public:
    // Availability is checked when the delay ends, not when the banner is asked for. If there are
    // no ads at that moment, this banner stays hidden, as it doesn't try again.
    explicit Banner(HouseAds& ads) : root_(ads.banner_.root), loading_(ads.scheduler_) {
        loading_.after(loadTime, [&ads] {
            if (ads.available_) ads.banner_.present();
        });
    }
    ~Banner() override { root_.hide(); }

private:
    Node& root_;
    engine::Timer loading_;
};

class HouseAds::Handle : public engine::FullScreenAd {
public:
    explicit Handle(Presenter present) : present_(std::move(present)) {}

    bool ready() const override { return present_ != nullptr; }
    // The presenter is taken out before it is called, so ready() is false from then on, even
    // during the call. Call this only while ready() is true, as an empty function throws.
    void show(std::function<void()> onReward) override { std::exchange(present_, nullptr)(std::move(onReward)); }

private:
    Presenter present_;
};

// It is const because it changes the nodes that the poster refers to, not the poster.
void HouseAds::Poster::present() const {
    const OtherGame& other = otherGames.at(root.stage().random().range(0, otherGames.size()));
    art.setPicture(other.picture());
    name.setText(other.name);
    slogan.setText(other.slogan);
    root.show();
}

HouseAds::Poster HouseAds::makeBanner(Node& layer) {
    Node& root = layer.add<Box>(BoxStyle{theme::blue.lip, theme::navy}, Vec2{0, Layers::bannerHeight});
    root.at(anchor::bottom, {0, Layers::bannerHeight / 2}).fillWidth().takePresses().named("adBanner").hide();
    const Poster poster{root, picture(root, otherGames.front().picture(), 92),
                        text(root, {}, theme::action.aligned(TextStyle::Align::Left), 480),
                        text(root, {}, theme::hint.aligned(TextStyle::Align::Left), 480)};
    poster.art.at({-310, 0});
    poster.name.at({-4, 20});
    poster.slogan.at({-4, -22});
    markAsAdvertisement(root, {}, {320, 0});
    return poster;
}

HouseAds::Poster HouseAds::makeFullScreen(Node& layer, const std::string& name, engine::Colour colour) {
    Node& root = layer.add<Box>(BoxStyle{colour, theme::navy}).fill().takePresses().named(name).hide();
    rays(root, 1000).at({0, 130});
    const Poster poster{root, picture(root, otherGames.front().picture(), 440), text(root, {}, theme::figure, 700),
                        text(root, {}, theme::action, 700)};
    throb(poster.art.at({0, 130}), 1.05F);
    poster.name.at({0, -170});
    poster.slogan.at({0, -250});
    markAsAdvertisement(root, anchor::topLeft, {60, -64});
    closeButton(root, "adClose").at(anchor::topRight, {-64, -64});
    return poster;
}

// The bar and the status label are children of the video's root, so video_ has to stay declared
// before them in the class: members are built in the order of declaration. Both full-screen
// posters close through the one adClose handler.
HouseAds::HouseAds(Layers& layers)
    : scheduler_(layers.services.stage().scheduler()), banner_(makeBanner(layers.services)),
      video_(makeFullScreen(layers.services, "adVideo", theme::purple.bottom)),
      interstitial_(makeFullScreen(layers.interruptions, "adInterstitial", theme::blue.bottom)),
      progress_(video_.root.add<Bar>(Vec2{500, 44}, videoFrames, theme::yellow)),
      status_(text(video_.root, {}, theme::action, 640)) {
    progress_.at(anchor::top, {-12, -64});
    status_.at(anchor::top, {0, -120});
    whenShown(interstitial_.root, [this] { interstitial_.root.bringToFront(); });
    layers.makeRoomFor(banner_.root);
    layers.services.stage().handlers().add("adClose", [this] { adClose(); });
}

std::unique_ptr<engine::BannerAd> HouseAds::loadBanner(const std::string& /*unit*/) {
    return std::make_unique<Banner>(*this);
}

void HouseAds::loadInterstitial(const std::string& /*unit*/, Loaded loaded) {
    // An interstitial has no reward, so the callback passed to show() is dropped without being
    // called.
    load(std::move(loaded), [this](const auto& /*onReward*/) { interstitial_.present(); });
}

void HouseAds::loadRewarded(const std::string& /*unit*/, Loaded loaded) {
    load(std::move(loaded), [this](auto onReward) { playVideo(std::move(onReward)); });
}

void HouseAds::load(Loaded loaded, Presenter present) {
    // The function captures this, so the object has to exist until every pending load has
    // answered. The presenter is copied into the handle.
    scheduler_.after(loadTime, [this, loaded = std::move(loaded), present = std::move(present)] {
        loaded(available_ ? std::make_unique<Handle>(present) : nullptr);
    });
}

void HouseAds::playVideo(std::function<void()> onReward) {
    video_.present();
    progress_.level().setScale({0, 1});
    playback_.every(engine::oneFrame, [this, onReward = std::move(onReward)] {
        // The bar's horizontal scale doubles as the count of frames played, from 0 to videoFrames.
        // At 60 frames per second, say, that is 300: the first step leaves 299, which rounds up to
        // "Reward in 5 s", and the reward comes at step 300.
        const float played = progress_.level().scale().x + 1;
        progress_.level().setScale({played, 1});
        if (played < videoFrames) {
            status_.setText(fmt::format("Reward in {} s", std::ceil((videoFrames - played) / engine::framesPerSecond)));
            return;
        }
        playback_.stop();
        status_.setText("Reward earned! You can close this now.");
        onReward();
    });
}

void HouseAds::adClose() {
    // The interstitial goes first, since it can open over a running video. Closing it leaves the
    // video playing, and a second close then ends that. Stopping the playback before its last
    // frame means no reward.
    if (interstitial_.root.active()) {
        interstitial_.root.hide();
        return;
    }
    playback_.stop();
    video_.root.hide();
}

} // namespace scene
