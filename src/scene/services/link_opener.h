#pragma once

#include "engine/device.h"
#include "engine/services.h"
#include "scene/widgets/toast.h"

namespace scene {

/// Hands a link to the system, or says for a moment that it has not been set.
class LinkOpener : public engine::Links {
public:
    LinkOpener(Node& layer, engine::Device& device)
        : device_(device), notice_(layer, "icons/question", "Nothing to open"), timer_(layer.stage().scheduler()) {
        notice_.node.named("linkNotice");
        notice_.words.setText("This link has not been set up yet.");
    }

    void open(const std::string& address) override {
        if (!address.empty()) {
            device_.openLink(address);
            return;
        }
        notice_.node.show();
        timer_.after(2500ms, [this] { notice_.node.hide(); });
    }

private:
    engine::Device& device_;
    Toast notice_;
    engine::Timer timer_;
};

} // namespace scene
