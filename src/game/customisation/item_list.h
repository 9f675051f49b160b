#pragma once

#include "game/core/feature.h"

namespace game {

/// The rows of one of the wardrobe's five lists.
class ItemList {
public:
    enum class State {
        Locked,
        New, ///< Available, and never taken.
        Taken,
        Worn,
    };

    /// `name` is "All" or that of a family.
    ItemList(const Directory& scene, std::string_view name, int rows);

    Node& page() const { return page_; }
    void drawRow(int row, State state) const;
    const Nodes& highlights() const { return highlights_; }

private:
    Node& page_;
    Labels buttonLabels_;
    std::vector<Sprite*> buttonSprites_;
    Nodes unlockAtLabels_;
    Nodes highlights_;
};

} // namespace game
