/*
 * Builds a panel inside a popup and hands out the parts that a screen fills. The constructor
 * measures the two bands and the well from the frame's edges, so the heights in the plan decide
 * where each one ends. The other methods then add a purse, tab slots or lists to those parts.
 */
#include "scene/widgets/sheet.h"

#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"

namespace scene {
namespace {

constexpr float margin = 16;
constexpr float headerHeight = 108;
constexpr float bottomMargin = 26;
constexpr float listMargin = 8;
constexpr float tabsWidth = 720;

Node& band(Node& frame, Vec2 edge, float middle, float height) {
    return frame.add(Vec2{0, height}).at(edge, {0, middle}).fillWidth(margin, margin);
}

// The gap belongs to the band: a strip or footer of height 0 takes no room at all, and the well
// then reaches to the header or the bottom margin.
float spaceFor(float height) {
    return height > 0 ? height + theme::gap : 0;
}

} // namespace

Sheet::Sheet(Node& layer, const Plan& plan)
    : frame_(popup(layer, plan.name).add<Box>(theme::sheet).fill(8)),
      strip_(band(frame_, anchor::top, -headerHeight - plan.stripHeight / 2, plan.stripHeight)),
      well_(frame_.add<Box>(theme::well)
                .fillWidth(margin, margin)
                .fillHeight(headerHeight + spaceFor(plan.stripHeight), bottomMargin + spaceFor(plan.footerHeight))),
      footer_(band(frame_, anchor::bottom, bottomMargin + plan.footerHeight / 2, plan.footerHeight)) {
    popIn(frame_, 0.96F);
    text(frame_, plan.title, theme::title.aligned(TextStyle::Align::Left), 310).at(anchor::topLeft, {185, -57});
    closeButton(frame_, plan.closeHandler).at(anchor::topRight, {-60, -57});
}

Label& Sheet::showPurse(std::string_view icon) {
    Node& purse = frame_.add<Box>(theme::rounded(theme::well), Vec2{264, 64}).at(anchor::topRight, {-250, -57});
    picture(purse, icon, 72).at(anchor::left, {22, 0});
    Label& amount = text(purse, {}, theme::action.coloured(theme::gold), 184);
    amount.at({22, 0});
    return amount;
}

void Sheet::showMoney() {
    mirror(showPurse("effects/coin"), "gameScoreLabel");
}

Node& Sheet::tabSlot(int index, int count) const {
    // With three tabs each share is 240 wide, so the slots are 234 wide and their centres fall at
    // -240, 0 and 240. The count divides the width, so it must not be 0.
    const float width = tabsWidth / static_cast<float>(count);
    return strip_.add(Vec2{width - 6, theme::touch})
        .at({width * (static_cast<float>(index) + 0.5F) - tabsWidth / 2, 0});
}

engine::ScrollList& Sheet::addList(Node& well) {
    auto& list = well.add<engine::ScrollList>(theme::scrollThumb);
    list.fillWidth(listMargin, 5);
    leaveRoomUnder(list, 0);
    return list;
}

// Sets the lower margin anew rather than adding to it, so a second call replaces the first height
// and 0 takes the room back.
void Sheet::leaveRoomUnder(engine::ScrollList& list, float height) {
    list.fillHeight(listMargin, listMargin + height);
}

} // namespace scene
