#pragma once

#include "engine/device.h"
#include "engine/label.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"

#include <string_view>
#include <vector>

namespace game {

using engine::Amount;
using engine::Directory;
using engine::hideAll;
using engine::Label;
using engine::Node;
using engine::Sprite;
using Nodes = std::vector<Node*>;
using Labels = std::vector<Label*>;
using namespace std::chrono_literals;

/// All that the rules are given from outside.
struct Context {
    engine::Stage& stage;
    engine::Prefs& prefs;
    engine::Device& device;
    engine::Audio& audio;
    engine::Log& log;
    engine::Advertising& advertising;
    engine::Sharing& sharing;
    engine::Links& links;
    const engine::Settings& settings;
};

/// One piece of the rules. It lasts as long as the launch, finds its scene objects by name (its `View`), and enters its
/// button handlers when it is made.
class Feature {
public:
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

protected:
    explicit Feature(const Context& context) : stage_(context.stage), prefs_(context.prefs) {}
    ~Feature() = default;

    void bind(std::string_view name, engine::Handlers::Handler handler) {
        stage_.handlers().add(name, std::move(handler));
    }
    template <class Self> void bind(std::string_view name, void (Self::*method)()) {
        bind(name, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    /// A handler that hides one object and does nothing else.
    void bindClose(std::string_view name, Node& object) {
        bind(name, [&object] { object.hide(); });
    }

    engine::Stage& stage_;
    engine::Prefs& prefs_;
    engine::Scheduler& scheduler_ = stage_.scheduler();
    const Directory& scene_ = stage_.directory();
};

/// A bar shows its fill by its horizontal scale alone.
inline void setBar(Node& bar, long fill) {
    bar.setScale({static_cast<float>(fill), 1});
}

} // namespace game
