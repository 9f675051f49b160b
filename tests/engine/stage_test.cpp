/*
 * Checks the life of components on a stage: when they are enabled, started, run, disabled and
 * destroyed, and how a launch, a quit or a lower quality affects them. A witness component writes
 * each call into a string that the fixture owns, and each expectation compares the calls gathered
 * since the last one was read. The timestamps passed to the stage stay at zero, so time here is
 * counted in frames.
 */
#include "engine/button.h"
#include "engine/particles.h"
#include "engine/recording_canvas.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using engine::Node;

/// Notes each call that it gets.
class Witness : public engine::Component {
public:
    Witness(Node& node, std::string& calls) : Component(node), calls_(calls) {}
    // Runs while the stage is being torn down as well, so the string must outlive the stage.
    ~Witness() override { calls_ += "gone "; }

    void enable() override { calls_ += "enable "; }
    void start() override { calls_ += "start "; }
    void disable() override { calls_ += "disable "; }
    void pause() override { calls_ += "pause "; }
    void focus() override { calls_ += "focus "; }
    void frame() override {
        calls_ += "frame ";
        if (inFrame) inFrame();
    }

    std::function<void()> inFrame;

private:
    std::string& calls_;
};

class Staging : public testing::Test {
protected:
    std::string callsUpToNextFrame() {
        stage.frame({});
        return std::exchange(calls, {});
    }

    // Declared before the stage so that it is destroyed after it, since the witnesses still write
    // to it then.
    std::string calls;
    engine::Stage stage{{1024, 1024}, 1, {}};
    Node& parent = stage.root().add();
    Witness& witness = parent.add().attach<Witness>(calls);
};

TEST_F(Staging, ComponentStartsOnceAndRunsOnlyWhileInView) {
    stage.launch();
    stage.pause({});
    stage.focus({});
    // The launch itself accounts for the first frame, and the call that reads the string runs the
    // second.
    EXPECT_EQ(callsUpToNextFrame(), "enable start focus frame pause focus frame ");
    parent.hide();
    stage.pause({});
    EXPECT_EQ(callsUpToNextFrame(), "disable ");
    // Shown and hidden again between two frames, the component ends up as it was and hears of
    // neither.
    parent.show().hide();
    EXPECT_EQ(callsUpToNextFrame(), "");
    parent.show();
    // Coming back brings no second start, and its own frames begin with the next one.
    EXPECT_EQ(callsUpToNextFrame(), "enable ");
    EXPECT_EQ(callsUpToNextFrame(), "frame ");
}

TEST_F(Staging, DestroyedNodesLastUntilTheFramesEndAndGoOnce) {
    Node& child = parent.add();
    child.attach<Witness>(calls);
    stage.launch();
    calls.clear();
    witness.inFrame = [&] {
        // The parent is destroyed twice, and the child both by itself and along with its parent.
        // The child still gets its frame, and each witness goes once. The function running here
        // belongs to a witness being destroyed, so that witness has to last until the frame is
        // over.
        for (Node* node : {&parent, &child, &parent}) node->destroy();
    };
    EXPECT_EQ(callsUpToNextFrame(), "frame frame disable disable gone gone ");
    EXPECT_TRUE(stage.root().children().empty());
    EXPECT_EQ(callsUpToNextFrame(), "");
}

TEST_F(Staging, NothingRunsAfterAQuit) {
    stage.launch();
    calls.clear();
    stage.scheduler().after(engine::oneFrame, [this] { calls += "due "; });
    stage.quit();
    stage.pause({});
    stage.focus({});
    EXPECT_EQ(callsUpToNextFrame(), "");
}

TEST_F(Staging, HiddenButtonWithAnUnknownHandlerStopsTheLaunch) {
    parent.add<engine::Button>("misspeltClick", engine::Vec2{}).hide();
    EXPECT_THAT([this] { stage.launch(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("misspeltClick")));
    // The empty string shows that the handlers are checked before any component is enabled.
    EXPECT_EQ(calls, "");
}

TEST_F(Staging, LowerQualityDrawsFewerParticles) {
    stage.launch();
    parent.add<engine::Particles>(stage.gallery().find("spark"), engine::Particles::Style{10, 100, 0, 1s}).emit(12);
    // No frame passes between the counts, so they are all taken of the same 12 particles: quality
    // changes what is drawn, not what is alive.
    const auto drawnAt = [this](int quality) {
        stage.setQualityLevel(quality);
        return RecordingCanvas(stage).pictures.size();
    };
    EXPECT_EQ(drawnAt(engine::Stage::bestQuality), 12);
    EXPECT_EQ(drawnAt(2), 6);
    EXPECT_EQ(drawnAt(0), 2);

    // Particles live for one second, so 61 frames are just enough to outlast them.
    for (int frame = 0; frame < 61; ++frame) stage.frame({});
    EXPECT_EQ(drawnAt(engine::Stage::bestQuality), 0);
}

} // namespace
