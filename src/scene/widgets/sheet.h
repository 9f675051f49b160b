#pragma once

#include "engine/scroll_list.h"
#include "scene/widgets/basics.h"

namespace scene {

/// A tall green panel. From the top down: its title, the player's purse and a close button; a strip for tabs; a well
/// for lists; and a footer.
class Sheet {
public:
    struct Plan {
        std::string name;
        std::string_view title;
        std::string_view closeHandler;
        float footerHeight = 0;
        float stripHeight = theme::touch;
    };

    Sheet(Node& layer, const Plan& plan);

    /// Shows a picture and an amount in the header. Returns the amount's label.
    Label& showPurse(std::string_view icon);
    void showMoney();

    Node& frame() const { return frame_; }
    Node& strip() const { return strip_; }
    Node& well() const { return well_; }
    Node& footer() const { return footer_; }

    /// A place for one of `count` tabs in the strip.
    Node& tabSlot(int index, int count) const;
    /// Fills the well, or a page that fills it.
    static engine::ScrollList& addList(Node& well);
    static void leaveRoomUnder(engine::ScrollList& list, float height);

private:
    Node& frame_;
    Node& strip_;
    Node& well_;
    Node& footer_;
};

} // namespace scene
