/*
 * Checks how pointer events become button presses and list scrolling. The fixture posts events to
 * a real stage, runs frames on a clock of its own, and collects one letter for each handler that
 * fires. Presses are told apart by the frames that pass before them and by how far the pointer has
 * moved, so the frame counts and the distances in these tests matter as much as the points.
 */
#include "engine/button.h"
#include "engine/scroll_list.h"
#include "engine/stage.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using engine::Node;
using engine::Vec2;
using Kind = engine::Input::Event::Kind;

class Pointer : public testing::Test {
protected:
    Pointer() { stage.launch(); }

    /// A button 100 units square that adds its letter to `fired`.
    Node& button(Node& parent, char letter) {
        stage.handlers().add({&letter, 1}, [this, letter] { fired += letter; });
        return parent.add<engine::Button>(std::string{letter}, Vec2{100, 100});
    }
    // Each frame moves the clock on by about a sixtieth of a second, so 30 frames are half a
    // second.
    void run(int frames) {
        while (frames-- > 0) stage.frame(now += 16667us);
    }
    void send(Kind kind, Vec2 point, float notches = 0) {
        // The event waits in the input's queue until the frame that follows, so a stroke of three
        // events takes three frames.
        stage.input().post({kind, point, notches});
        run(1);
    }
    /// Returns what fired.
    std::string stroke(Vec2 from, Vec2 to) {
        send(Kind::Down, from);
        send(Kind::Move, to);
        send(Kind::Up, to);
        // Handing the letters over also empties the string, so each stroke reports its own presses
        // and none from before.
        return std::exchange(fired, {});
    }
    std::string clickAfter(int frames, Vec2 point) {
        run(frames);
        return stroke(point, point);
    }
    /// After a rest.
    std::string click(Vec2 point) { return clickAfter(30, point); }

    // Declared before the stage, which is built from it.
    engine::Timestamp now;
    engine::Stage stage{{1024, 1024}, 1, now};
    Node& root = stage.root();
    std::string fired;
};

TEST_F(Pointer, PressGoesToTheTopmostVisibleNodeThatTakesIt) {
    button(root, 'a');
    Node& upper = button(root, 'b').at({60, 0});
    // This node lies over both buttons but has not been told to take presses, so they pass through
    // it.
    root.add(Vec2{500, 500});
    EXPECT_EQ(click({30, 0}), "b");
    EXPECT_EQ(click({-30, 0}), "a");
    upper.hide();
    EXPECT_EQ(click({30, 0}), "a");
    root.add(Vec2{500, 500}).takePresses();
    EXPECT_EQ(click({30, 0}), "");
}

TEST_F(Pointer, PressFollowsAnchorsScalesAndClipping) {
    // The canvas reaches 512 to the right of its middle, so the panel's centre is at 300 and, at
    // twice its size, it covers 200 to 400. The button's offset and size double too: its centre is
    // at 400 and it covers 300 to 500. Clipping then cuts it off at 400, which is why 410 misses
    // and 390 hits.
    Node& panel = root.add(Vec2{100, 100}).at(engine::anchor::right, {-212, 0}).setScale(2);
    button(panel, 'a').at({50, 0});
    EXPECT_EQ(click({290, 0}), "");
    EXPECT_EQ(click({490, 90}), "a");
    panel.clipChildren();
    EXPECT_EQ(click({410, 0}), "");
    EXPECT_EQ(click({390, 0}), "a");
}

TEST_F(Pointer, ButtonFiresOnlyIfPressedAndReleasedOnIt) {
    Node& first = button(root, 'a');
    button(root, 'b').at({200, 0});
    EXPECT_EQ(stroke({-40, 0}, {40, 0}), "a");
    EXPECT_EQ(stroke({0, 0}, {200, 0}), "");

    // Neither press may fire: the first is cancelled before its release, and the second loses its
    // button to hiding while the pointer is down.
    send(Kind::Down, {});
    send(Kind::Cancel, {});
    send(Kind::Up, {});
    send(Kind::Down, {});
    first.hide();
    send(Kind::Up, {});
    EXPECT_EQ(fired, "");
}

TEST_F(Pointer, ClicksFasterThanTheFramesAreAllKeptInOrder) {
    button(root, 'a');
    button(root, 'b').at({200, 0});
    // Eight events are posted before a single frame runs, and then get a frame each. Events merged
    // within a frame would lose letters.
    for (const float x : {0.F, 200.F, 200.F, 0.F}) {
        for (const Kind kind : {Kind::Down, Kind::Up}) stage.input().post({kind, {x, 0}});
    }
    run(8);
    EXPECT_EQ(fired, "abba");
}

TEST_F(Pointer, ButtonThatComesUpUnderARunOfPressesWaitsForARestOrAMove) {
    button(root, 'a');
    button(root, 'b').at({100, 0});
    Node& popup = root.add(Vec2{1000, 1000}).takePresses().hide();
    button(popup, 'p');

    EXPECT_EQ(click({40, 0}), "a");
    EXPECT_EQ(clickAfter(10, {40, 0}), "a");
    EXPECT_EQ(clickAfter(10, {60, 0}), "b") << "it was there all along";
    popup.show();
    // Each press comes 20 frames after the last and at most 20 units from it, which is neither a
    // rest nor a move. The jump from 20 to -40 is a move, and so it needs no waiting.
    for (const float x : {60.F, 40.F, 20.F, 20.F}) EXPECT_EQ(clickAfter(20, {x, 0}), "") << x;
    EXPECT_EQ(clickAfter(0, {-40, 0}), "p") << "a move";

    popup.hide();
    EXPECT_EQ(clickAfter(10, {-40, 0}), "") << "uncovered";
    // The clock jumps but no frame runs, so this time must not count towards the rest.
    now += 2s;
    EXPECT_EQ(clickAfter(0, {-40, 0}), "") << "a stall of the game is no rest of the finger";
    EXPECT_EQ(clickAfter(25, {-40, 0}), "a") << "a rest";
}

TEST_F(Pointer, FaceOfASwitchThatTakesThePlaceOfThePressedOneAnswersAtOnce) {
    Node& holder = root.add(Vec2{100, 100});
    Node& on = holder.add<engine::Button>("on", Vec2{100, 100});
    Node& off = holder.add<engine::Button>("off", Vec2{100, 100}).hide();
    stage.handlers().add("on", [&] { fired += 'n', engine::showEither(false, on, off); });
    stage.handlers().add("off", [&] { fired += 'f', engine::showEither(true, on, off); });
    std::string answers;
    // Presses 10 frames apart would be held back on a button that had just come up, but here the
    // new face takes the old one's place.
    for (const float x : {20.F, 30.F, 20.F, 10.F}) answers += clickAfter(10, {x, 0});
    EXPECT_EQ(answers, "nfnf");
}

TEST_F(Pointer, SecondTapOnACloseDoesNotReachWhatItUncovered) {
    button(root, 'a');
    Node& popup = root.add(Vec2{1000, 1000}).takePresses();
    popup.add<engine::Button>("close", Vec2{100, 100});
    stage.handlers().add("close", [&] { fired += 'c', popup.hide(); });

    EXPECT_EQ(click({20, 0}), "c");
    // The close button fired and uncovered 'a', so 30 frames are not enough for this press,
    // although they are for an ordinary click.
    EXPECT_EQ(clickAfter(30, {20, 0}), "") << "half a second later";
    EXPECT_EQ(clickAfter(30, {20, 0}), "a") << "after a rest";
    popup.show();
    EXPECT_EQ(clickAfter(30, {20, 0}), "c") << "a button that stays waits no longer than usual";
}

/// A window 300 units high, in the middle of the canvas, onto rows 'a' to 'z'. Row 'b' starts in its middle.
class Scrolling : public Pointer {
protected:
    Scrolling() {
        list.setSize({300, 300});
        for (char row = 'a'; row <= 'z'; ++row) {
            // Rows hang from the top of the content, 100 units each. The window shows three at a
            // time, so 'b' covers -50 to 50 and 'c' lies below it.
            button(list.content(), row).at({0, -50 - 100 * static_cast<float>(row - 'a')});
        }
    }

    engine::ScrollList& list = root.add<engine::ScrollList>(engine::BoxStyle{});
};

TEST_F(Scrolling, WobbleIsAPressAndADragIsNot) {
    EXPECT_EQ(stroke({0, 0}, {0, 10}), "b");
    EXPECT_EQ(list.offset(), 0);
    // Both ends of this stroke are on 'b', so it is the 40 units of travel that rule out a press.
    EXPECT_EQ(stroke({0, -20}, {0, 20}), "");
    EXPECT_GE(list.offset(), 40);
}

TEST_F(Scrolling, RowThatADragOrTheWheelBringsUnderTheFingerAnswersAtOnce) {
    EXPECT_EQ(stroke({0, -80}, {0, 20}), "");
    // The point is 230 units below the window's top. With 100 units scrolled it is 330 units into
    // the rows, which is 'd', and a little coasting does not change that.
    EXPECT_EQ(clickAfter(0, {0, -80}), "d") << "it was 'c' when the drag began";
    send(Kind::Wheel, {0, -80}, -1);
    EXPECT_EQ(clickAfter(0, {0, -80}), "e");
}

TEST_F(Scrolling, FlickCoastsToARestUnlessTheListIsHeld) {
    stroke({0, -50}, {0, 50});
    const float released = list.offset();
    run(300);
    const float rested = list.offset();
    EXPECT_GT(rested, released + 100);
    run(10);
    EXPECT_EQ(list.offset(), rested);

    stroke({0, -50}, {0, 50});
    send(Kind::Down, {});
    const float caught = list.offset();
    // The finger drags 50 units and then holds still for 30 frames, so no speed is left at the
    // release and the list stays where it was put.
    send(Kind::Move, {0, 50});
    run(30);
    send(Kind::Up, {0, 50});
    run(60);
    EXPECT_NEAR(list.offset(), caught + 50, 0.1);
}

TEST_F(Scrolling, WheelTurnsTheListUnderThePointerAsFarAsItsEnds) {
    // This point is outside the window, which ends at 150, so the list must not turn.
    send(Kind::Wheel, {400, 0}, -3);
    EXPECT_EQ(click({}), "b");
    send(Kind::Wheel, {}, -100);
    EXPECT_EQ(click({}), "y");
    // With 'z' gone the content is 100 units shorter. The next frame has to pull the offset back
    // to the new end, which puts 'x' in the middle.
    list.content().children().back()->hide();
    run(1);
    EXPECT_EQ(click({}), "x");
    send(Kind::Wheel, {}, 100);
    EXPECT_EQ(list.offset(), 0);
}

} // namespace
