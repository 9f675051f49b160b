/*
 * Lets a finished video set the level key of one ladder step, which frees that level's items.
 * Progress is kept in the tempCustBtn marks, one per step, and the lowest unmarked step is the one
 * on offer. Since openStep() reads only these marks, levels reached by other means have to be
 * copied into them first.
 */
#include "game/customisation/video_unlock.h"

#include "game/core/keys.h"

namespace game {

VideoUnlock::VideoUnlock(const Context& context, Ads& ads, Countdown& wait)
    : Feature(context), ads_(ads), wait_(wait), log_(context.log) {
    bind("CustomizeVideoClick", &VideoUnlock::CustomizeVideoClick);
    bind("customizePopupClose", [this] { hideAll({&view_.customizePopup, &view_.customization}); });
}

void VideoUnlock::seed() {
    wait_.begin();
    markReachedSteps();
}

// Marks are only ever set here, not cleared, so a step stays done even if its level key is cleared
// later.
void VideoUnlock::markReachedSteps() {
    for (int step = 0; step < ladderSteps; ++step) {
        if (prefs_.isSet(keys::currentlevel[videoLadder[step]])) prefs_.set(keys::tempCustBtn[step], 1);
    }
}

// With steps 0 and 1 marked this gives 2; with all marked it gives nothing, and no button is
// shown.
std::optional<int> VideoUnlock::openStep() const {
    for (int step = 0; step < ladderSteps; ++step) {
        if (prefs_.get(keys::tempCustBtn[step]) == 0) return step;
    }
    return {};
}

void VideoUnlock::refreshButtons() {
    markReachedSteps();
    hideAll(view_.customizeShowAdObjects);
    const auto step = openStep();
    if (step && prefs_.isSet(keys::customizeShowAdBtn)) view_.customizeShowAdObjects[*step]->show();
}

void VideoUnlock::CustomizeVideoClick() {
    ads_.showVideo(view_.noAdsPopup, [this](ShowResult result) { HandleCustomizeShowResult(result); });
}

void VideoUnlock::HandleCustomizeShowResult(ShowResult result) {
    // Until the video counts as concluded, neither the offer nor the wait is touched.
    if (!ads_.concludeVideo(result)) return;
    log_.write(engine::Log::Level::Information, "Video completed.");
    // The step is looked up when the video ends, not when the button is pressed. If none is open
    // by then, the popup still appears but no key changes.
    if (const auto step = openStep()) {
        // Withdraws the offer, so refreshButtons() shows no button until the key is set again.
        prefs_.set(keys::customizeShowAdBtn, 0);
        prefs_.set(keys::currentlevel[videoLadder[*step]], 1);
        prefs_.set(keys::tempCustBtn[*step], 1);
        wait_.begin();
    }
    hideAll(view_.customizeShowAdObjects);
    view_.customizePopup.show();
}

} // namespace game
