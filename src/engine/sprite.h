#pragma once

#include "engine/gallery.h"
#include "engine/node.h"
#include "engine/scheduler.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Shows a picture of the stage's gallery.
class Sprite : public Node {
public:
    Sprite(Node& parent, const Gallery::Entry& picture, Vec2 size) : Node(parent, size), picture_(&picture) {}
    Sprite(Node& parent, std::string_view picture, Vec2 size);

    const std::string& pictureName() const { return picture_->first; }
    void setPicture(const Gallery::Entry& picture) { picture_ = &picture; }
    void setPicture(std::string_view name);
    void setTint(Colour tint) { tint_ = tint; }
    Colour tint() const { return tint_; }

protected:
    void paint(Canvas& canvas, const Placement& at) const override { canvas.picture(picture_->second, tint_, at); }

private:
    const Gallery::Entry* picture_;
    Colour tint_;
};

/// A sprite that steps through pictures named by a prefix and a number from 0.
class SpriteAnimation : public Sprite {
public:
    struct Reel {
        std::string prefix;
        int pictures;
        Seconds step;
        bool loops;
    };

    SpriteAnimation(Node& parent, Reel reel, Vec2 size);

    /// From the first picture.
    void play();
    /// Stops on the first picture.
    void rewind();

protected:
    void paintAhead(Canvas& canvas, const Placement& at) const override;

private:
    void showPicture(int index);

    Reel reel_;
    int index_ = 0;
    Timer timer_;
};

} // namespace engine
