/*
 * Looks pictures up by name in the stage's gallery and steps through numbered ones on a timer.
 * Playing always rewinds first, which stops the timer and shows picture 0. Each step then builds
 * the next name from the prefix and the index.
 */
#include "engine/sprite.h"

#include "engine/stage.h"

namespace engine {

Sprite::Sprite(Node& parent, std::string_view picture, Vec2 size)
    : Sprite(parent, parent.stage().gallery().find(picture), size) {}

void Sprite::setPicture(std::string_view name) {
    setPicture(stage().gallery().find(name));
}

SpriteAnimation::SpriteAnimation(Node& parent, Reel reel, Vec2 size)
    : Sprite(parent, reel.prefix + '0', size), reel_(std::move(reel)), timer_(stage().scheduler()) {}

void SpriteAnimation::play() {
    rewind();
    timer_.every(reel_.step, [this] {
        showPicture((index_ + 1) % reel_.pictures);
        // A reel of 4 that does not loop stops on picture 3. A looping one runs until a step finds
        // it hidden.
        const bool over = reel_.loops ? !visible() : index_ == reel_.pictures - 1;
        if (over) timer_.stop();
    });
}

void SpriteAnimation::rewind() {
    timer_.stop();
    showPicture(0);
}

void SpriteAnimation::paintAhead(Canvas& canvas, const Placement& at) const {
    for (int index = 0; index < reel_.pictures; ++index) {
        canvas.picture(stage().gallery().find(reel_.prefix + std::to_string(index)).second, tint(), at);
    }
}

void SpriteAnimation::showPicture(int index) {
    index_ = index;
    setPicture(reel_.prefix + std::to_string(index));
}

} // namespace engine
