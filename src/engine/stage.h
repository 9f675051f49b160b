#pragma once

#include "engine/directory.h"
#include "engine/gallery.h"
#include "engine/handlers.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/scheduler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;

/// One scene and all that runs it. The canvas is 1024 units high and as wide as the screen's shape makes it.
class Stage {
public:
    static constexpr float canvasHeight = 1024;
    static constexpr float unitsPerWorldUnit = canvasHeight / 2;
    static constexpr int bestQuality = 5;

    Stage(Vec2 screenSize, std::uint32_t seed, Timestamp now);

    Node& root() { return root_; }
    Directory& directory() { return directory_; }
    Handlers& handlers() { return handlers_; }
    Gallery& gallery() { return gallery_; }
    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    Input& input() { return input_; }

    /// The wall clock, as read at the start of this frame.
    Timestamp now() const { return now_; }

    /// In pixels.
    Vec2 screenSize() const { return screenSize_; }
    void resize(Vec2 screenSize);
    /// From pixels, counted from the top left corner.
    Vec2 toCanvas(Vec2 pixel) const;

    /// From 0 to `bestQuality`. Lower levels draw fewer particles.
    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level) { qualityLevel_ = level; }

    /// Turns a label's text into what is drawn.
    using Typesetter = std::function<std::string(std::string_view)>;
    void setTypesetter(Typesetter typesetter) { typesetter_ = std::move(typesetter); }
    std::string typeset(std::string_view text) const { return typesetter_ ? typesetter_(text) : std::string(text); }

    /// Checks every button's binding, starts the components in the order of the tree, gives them focus, and runs the
    /// first frame, at game time zero.
    void launch();
    void frame(Timestamp now);
    void pause(Timestamp now);
    void focus(Timestamp now);
    /// Runs a handler as a button would.
    void call(std::string_view handler);
    void paint(Canvas& canvas) const;
    /// What is hidden, as `Painter::paintHidden` does.
    void paintHidden(Canvas& canvas, int switches) const;
    /// A hidden label has new words, so a canvas that rasterises ahead has more to look at. This counts the times.
    void noteHiddenChange() { ++hiddenChanges_; }
    std::size_t hiddenChanges() const { return hiddenChanges_; }

    /// Nothing more runs after the handler that asks for this.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    /// Every button of the scene, visible or not.
    std::vector<Button*> buttons();

private:
    friend class Node;

    void wake(Component& component) { waking_.push_back(&component); }
    void retire(Component& component);
    void enableWoken();
    void notify(void (Component::*call)());
    void runFrame();
    void removeDoomed();

    // The tree comes after the scheduler, because its timers stop themselves when they are destroyed.
    Scheduler scheduler_;
    Random random_;
    Gallery gallery_;
    Directory directory_;
    Handlers handlers_;
    Typesetter typesetter_;
    std::vector<Component*> waking_;
    std::vector<Component*> live_; ///< A retired component leaves a null until the end of the frame.
    std::vector<Node*> doomed_;
    Node root_{*this};
    Input input_{root_};
    Vec2 screenSize_;
    Timestamp now_;
    int qualityLevel_ = bestQuality;
    std::size_t hiddenChanges_ = 0;
    bool hasRetired_ = false;
    bool quitting_ = false;
};

} // namespace engine
