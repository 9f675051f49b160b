#pragma once

#include "engine/device.h"
#include "engine/services.h"
#include "scene/widgets/basics.h"

namespace scene {

/// Shows a text to share, and copies it to the clipboard on request.
class ShareSheet : public engine::Sharing {
public:
    ShareSheet(Node& layer, engine::Device& device);

    void share(const std::string& chooserTitle, const std::string& subject, const std::string& words) override;

    /// Hears of every text that is shared, if it is set.
    std::function<void(const std::string&)> listener;

private:
    Node& root_;
    Label* title_ = nullptr;
    Label* subject_ = nullptr;
    Label* words_ = nullptr;
    Label* status_ = nullptr;
};

} // namespace scene
