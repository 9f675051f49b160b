#pragma once

#include "engine/node.h"

#include <string>
#include <utility>

namespace engine {

/// Runs its handler when a press that began on it is released over it. Its children are its look.
class Button : public Node {
public:
    Button(Node& parent, std::string handler, Vec2 size) : Node(parent, size), handler_(std::move(handler)) {
        takePresses();
    }

    const std::string& handler() const { return handler_; }
    void setHeld(bool held) { held_ = held; }

protected:
    float lookScale() const override { return held_ ? 0.94F : 1; }

private:
    std::string handler_;
    bool held_ = false;
};

} // namespace engine
