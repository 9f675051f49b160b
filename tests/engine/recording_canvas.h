#pragma once

#include "engine/stage.h"

#include <vector>

/// Paints a stage, and notes the pictures in the order they are drawn.
struct RecordingCanvas : engine::Canvas {
    struct Drawn {
        const engine::Picture* picture;
        engine::Colour tint;
    };

    explicit RecordingCanvas(const engine::Stage& stage) { stage.paint(*this); }

    void picture(const engine::Picture& picture, engine::Colour tint, const engine::Placement& /*at*/) override {
        pictures.push_back({&picture, tint});
    }
    void box(const engine::BoxStyle& /*style*/, const engine::Placement& /*at*/) override {}
    void text(std::string_view /*text*/, const engine::TextStyle& /*style*/, const engine::Placement& /*at*/) override {
    }
    void clip(const engine::Rect& /*pixels*/) override {}

    std::vector<Drawn> pictures;
};
