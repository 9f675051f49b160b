/*
 * Describes the game's countdowns as plans and attaches a component for each to a new node under
 * the root. A plan ties a saved counter and its stamp to a flag that the rest of the game reads.
 * Three subclasses add what a plan cannot express: a label shown by the ball's flags, a refresh of
 * the income labels at expiry, and a deal that waits for its popup. The keys are the shared state,
 * so two plans must not use the same counter.
 */
#include "game/core/countdowns.h"

#include "game/core/keys.h"

namespace game {
namespace {

using keys::IntKey;
using keys::StampKey;

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

// The rest value of -1 keeps the count below zero, so the flag is written back to 0 in each frame
// at rest. Whoever sets the flag must also begin the countdown, or the flag is lost in the next
// frame.
const Countdown::Plan CountDownTimer1{.counter = IntKey{"watchadtimerbuffer"},
                                      .stamp = StampKey{"sysStringwatchadbuffer"},
                                      .seconds = 5 * minute,
                                      .flag = keys::magicballshowadbuffer,
                                      .restValue = -1};
// The counter serves as its own flag: it is above zero while time is left, and expiry writes 0 to
// it twice. beginWithFlag() would write a 1 here that the saved 60 replaces at once.
const Countdown::Plan CountDownTimer2{.counter = keys::missionNexttimerbuffer,
                                      .stamp = StampKey{"sysStringmissionNextbuffer"},
                                      .seconds = minute,
                                      .flag = keys::missionNexttimerbuffer};
const Countdown::Plan CountDownTimer3{.counter = IntKey{"watchadtimer"},
                                      .stamp = StampKey{"sysStringwatchad"},
                                      .seconds = 5 * minute,
                                      .flag = keys::magicballshow,
                                      .restValue = -1};
// Here expiry turns the flag on instead of off. Use begin() for this plan, since beginWithFlag()
// would set the flag before the wait has even started.
const Countdown::Plan CountDownTimer4{.counter = IntKey{"customizewatchadtimer"},
                                      .stamp = StampKey{"sysStringcustomizewatchad"},
                                      .seconds = hour,
                                      .flag = keys::customizeShowAdBtn,
                                      .flagAtExpiry = 1};
const Countdown::Plan CountDownTimer5{.counter = IntKey{"autoactivateclicker"},
                                      .stamp = StampKey{"sysStringautoclickeractivate"},
                                      .seconds = day,
                                      .flag = keys::magicautoclickActive};
// The counter's name and the flag's hold the same words in a different order. Mixing them up would
// put a number of seconds into the flag.
const Countdown::Plan CountDownTimer6{.counter = IntKey{"magicterrotriesmoney"},
                                      .stamp = StampKey{"sysStringmagicmoneyterrotries"},
                                      .seconds = day,
                                      .flag = keys::magicmoneyterrotries};
const Countdown::Plan CountDownTimer7{.counter = IntKey{"magicperclickmoney"},
                                      .stamp = StampKey{"sysStringmagicmoneyperclick"},
                                      .seconds = day,
                                      .flag = keys::magicmoneyperclick};
// When begun together with the day-long CountDownTimer6, this one ends 22 hours earlier, so the
// boost is over long before its lock opens.
const Countdown::Plan CountDownTimer8{.counter = IntKey{"magicterrotriestwohoursmoney"},
                                      .stamp = StampKey{"sysStringmagicmoneyterrotriestwohours"},
                                      .seconds = 2 * hour,
                                      .flag = keys::magicmoneyterrotriestwohours};
const Countdown::Plan CountDownTimer9{.counter = IntKey{"magicperclicktwohoursmoney"},
                                      .stamp = StampKey{"sysStringmagicmoneyperclicktwohours"},
                                      .seconds = 2 * hour,
                                      .flag = keys::magicmoneyperclicktwohours};
const Countdown::Plan CountDownTimer10{.counter = IntKey{"magicdoublebalance"},
                                       .stamp = StampKey{"sysStringmagicdoublebalance"},
                                       .seconds = day,
                                       .flag = keys::magicdoublebalanceAD};
// The default rest value of 1 matters here, because DealCountdown saves it on a pause and compares
// against it afterwards.
const Countdown::Plan CountDownTimerRoom2{.counter = IntKey{"specialfoodtimer"},
                                          .stamp = StampKey{"sysStringSpecialfood"},
                                          .seconds = 3 * day,
                                          .flag = keys::specialdealofferonetime};

/// Its label is on during either of the ball's pauses.
class BallCountdown : public Countdown {
public:
    // The base writes the label's text and this class switches its visibility. The format leaves
    // out days and hours, which suits plans of five minutes: 299 seconds read as 04 min : 59 sec.
    BallCountdown(Node& node, engine::Prefs& prefs, const Plan& plan, Label& label)
        : Countdown(node, prefs, plan, {&label, "Next Ad in {2:02} min : {3:02} sec"}), storeVideoLabel_(label) {}

    void frame() override {
        Countdown::frame();
        // This comes after the base's frame, so a flag cleared by an expiry takes effect on the
        // label in the same frame.
        storeVideoLabel_.setActive(magicBallRests(prefs()));
    }

private:
    Label& storeVideoLabel_;
};

/// The income labels name a boost for as long as it lasts.
class BoostCountdown : public Countdown {
public:
    // The empty display has no label, so the base skips the text altogether.
    BoostCountdown(Node& node, engine::Prefs& prefs, const Plan& plan, Income& income)
        : Countdown(node, prefs, plan, {}), income_(income) {}

private:
    void expire() override {
        // The flag has to be cleared first, or the refresh would still find the boost on.
        Countdown::expire();
        income_.refreshLabels();
    }

    Income& income_;
};

/// Idle until the deal's popup has been closed once. It also counts each pause as a visit to the game.
class DealCountdown : public Countdown {
public:
    // All four fields are shown, so the full three days read as 03:00:00:00.
    DealCountdown(Node& node, engine::Prefs& prefs, const Plan& plan, Label& label)
        : Countdown(node, prefs, plan, {&label, "{0:02}:{1:02}:{2:02}:{3:02}"}) {}

    void frame() override {
        // Until then the request to start the tick also stays pending, and the tick begins in the
        // first frame after the popup was closed.
        if (prefs().isSet(keys::specialdealoffercloseonce)) Countdown::frame();
    }

private:
    void expire() override {
        Countdown::expire();
        // The count of visits starts again from zero for the next offer.
        prefs().set(keys::specialdealoffer, 0);
        specialDealObject_.hide();
    }
    void GoToMinimize() override {
        // The base notes just the time, but this also writes the count. At rest that is 1, which
        // the base's test for zero or less would take for a running countdown.
        save();
        prefs().add(keys::specialdealoffer, 1);
    }
    // A pause saves the rest value.
    bool hasRunOut(int saved) const override { return saved <= plan().restValue; }

    Node& specialDealObject_ = stage().directory().get("specialDealObject");
};

/// Countdowns run after the controller, which is on the root itself.
template <class Kind = Countdown, class Shown = Countdown::Display>
Countdown& add(const Context& context, const Countdown::Plan& plan, Shown&& shown = {}) {
    // The last argument is a Display, a Label or an Income, depending on the kind. Its default
    // type lets callers write a braced Display or leave it out, and forwarding keeps labels and
    // incomes as references to the originals.
    return context.stage.root().add().attach<Kind>(context.prefs, plan, std::forward<Shown>(shown));
}

Label& label(const Context& context, const std::string& name) {
    return context.stage.directory().get<Label>(name);
}

} // namespace

bool magicBallRests(const engine::Prefs& prefs) {
    // A third hold, for a build that should never offer the ball.
    constexpr bool magicbufferbool = false;
    // Any value but 0 in either flag holds the ball back.
    return magicbufferbool || prefs.get(keys::magicballshow) != 0 || prefs.get(keys::magicballshowadbuffer) != 0;
}

// The components are attached in the order in which the struct declares them. The second one's
// format starts at the hours, so its full minute reads as 00 H : 01 M : 00 S.
Countdowns::Countdowns(const Context& context, Income& income)
    : cdt1(add<BallCountdown>(context, CountDownTimer1, label(context, "cdt1.storeVideoLabel"))),
      cdt2(add(context, CountDownTimer2, {&label(context, "cdt2.storeVideoLabel"), "{1:02} H : {2:02} M : {3:02} S"})),
      cdt3(add<BallCountdown>(context, CountDownTimer3, label(context, "cdt3.storeVideoLabel"))),
      cdt4(add(context, CountDownTimer4)), cdt5(add(context, CountDownTimer5)), cdt6(add(context, CountDownTimer6)),
      cdt7(add(context, CountDownTimer7)), cdt8(add<BoostCountdown>(context, CountDownTimer8, income)),
      cdt9(add<BoostCountdown>(context, CountDownTimer9, income)), cdt10(add(context, CountDownTimer10)),
      cdtr(add<DealCountdown>(context, CountDownTimerRoom2, label(context, "cdtr.deepskiffPopUpLabel"))) {}

} // namespace game
