#pragma once

#include "scene/layers.h"

namespace scene {

/// Says that the save cannot be written, and why. It may stay for long, so all else leaves room for it.
class SaveWarning {
public:
    explicit SaveWarning(Layers& layers)
        : root_(layers.notices.add<Box>(theme::framed(theme::blood, theme::blood), Vec2{500, 80})),
          cause_(text(root_, {}, theme::caption, 410).between("(", ")")) {
        root_.at(anchor::top, {0, -Layers::warningHeight / 2}).named("saveWarning").hide();
        picture(root_, "icons/alert", 60).at(anchor::left, {44, 0});
        text(root_, "Progress is not being saved!", theme::caption, 410).at({34, 16});
        cause_.at({34, -15}).named("saveWarningCause");
        layers.makeRoomAbove(root_);
    }

    void show(std::string_view cause) {
        cause_.setText(cause);
        root_.show();
    }
    void hide() { root_.hide(); }

private:
    Node& root_;
    Label& cause_;
};

} // namespace scene
