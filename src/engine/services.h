#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// On screen from the moment it has loaded until it is destroyed.
class BannerAd {
public:
    virtual ~BannerAd() = default;
};

/// An interstitial or a rewarded video. It is ready until it has been shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool ready() const = 0;
    /// A video calls `onReward` once it has been watched to its end.
    virtual void show(std::function<void()> onReward) = 0;
};

class Advertising {
public:
    /// Gets nothing if the load failed.
    using Loaded = std::function<void(std::unique_ptr<FullScreenAd>)>;

    virtual ~Advertising() = default;

    virtual std::unique_ptr<BannerAd> loadBanner(const std::string& unit) = 0;
    virtual void loadInterstitial(const std::string& unit, Loaded loaded) = 0;
    virtual void loadRewarded(const std::string& unit, Loaded loaded) = 0;
};

class Sharing {
public:
    virtual ~Sharing() = default;
    virtual void share(const std::string& chooserTitle, const std::string& subject, const std::string& text) = 0;
};

class Links {
public:
    virtual ~Links() = default;
    /// An empty address is a link that has not been set.
    virtual void open(const std::string& address) = 0;
};

} // namespace engine
