// The ice-pop maker and freezer on the fixed 1/60 s clock, with the game's
// pictures and the audio engine's event lines.

#include "making/icepop/IM_IceMakerScene.h"
#include "making/icepop/IM_MachineWorkScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/scene/SceneKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

class IcePopTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSharedService* shared = GameSharedService::getGameInstance();
        savedMould_ = shared->iceMouldIndex;
        savedStick_ = shared->iceStickIndex;
        AutoreleasePool::instance().drain();
        baseline_ = Ref::liveObjects();
        AudioEngine::instance().setEventListener([this](const std::string& line) { heard_.push_back({frame_, line}); });
    }
    void TearDown() override {
        Director::instance().end();
        TouchDispatcher::instance().removeAllDelegates();
        AudioEngine::instance().setEventListener(nullptr);
        AudioEngine::instance().stopAllEffects();
        AutoreleasePool::instance().drain();
        TextureCache::instance().removeAllTextures();
        SpriteFrameCache::instance().removeSpriteFrames();
        GameSharedService* shared = GameSharedService::getGameInstance();
        shared->iceMouldIndex = savedMould_;
        shared->iceStickIndex = savedStick_;
        EXPECT_EQ(Ref::liveObjects(), baseline_) << "objects leaked";
    }

    void run(Scene* scene) {
        ASSERT_NE(scene, nullptr);
        Director::instance().runWithScene(scene);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            Director::instance().tick(1.0f / 60.0f);
        }
    }
    // Frames until `done` holds (checked after each frame), at most `limit`;
    // returns the frame it first held on, -1 if never.
    int frameWhen(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            frames(1);
            if (done()) return frame_;
        }
        return -1;
    }
    // A finger on the node's centre for one frame; returns the frame the
    // lift (and so the press) happened on.
    int tap(const Node* node) {
        const Size s = node->getContentSize();
        const Vec2 p = node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
        return tapAt(p);
    }
    int tapAt(Vec2 p) {
        TouchDispatcher& touches = TouchDispatcher::instance();
        touches.touchDown(0, p);
        frames(1);
        touches.touchUp(0, p);
        const int at = frame_;
        frames(1);
        return at;
    }

    struct Heard {
        int frame;
        std::string line;
    };
    // Lines that start with `prefix`.
    std::vector<Heard> heard(const std::string& prefix) const {
        std::vector<Heard> out;
        for (const Heard& h : heard_)
            if (h.line.compare(0, prefix.size(), prefix) == 0) out.push_back(h);
        return out;
    }
    // The id of the only play of `file`, "" when it was not played once.
    std::string idOfOnlyPlay(const std::string& file) const {
        const std::vector<Heard> plays = heard("audio play " + file);
        if (plays.size() != 1) return {};
        return plays.front().line.substr(plays.front().line.rfind("id=") + 3);
    }

    int frame_ = 0;

private:
    std::vector<Heard> heard_;
    std::size_t baseline_ = 0;
    int savedMould_ = 0, savedStick_ = 0;
};

template <class T>
T* layerOf(Scene* scene) {
    if (auto* t = dynamic_cast<TransitionScene*>(scene)) scene = t->getInScene();
    if (!scene) return nullptr;
    for (Node* n : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(n)) return layer;
    return nullptr;
}

Sprite* partAt(Sprite* base, const std::string& picture, float fx, float fy, int zOrder) {
    Sprite* part = Sprite::create(picture);
    if (part) {
        part->setPosition(fx * base->getContentSize().width, fy * base->getContentSize().height);
        base->addChild(part, zOrder);
    }
    return part;
}

// The mould base as the stick choice hands it on: mould, stick, front.
Sprite* mouldBase(int mould) {
    Sprite* base = Sprite::create("ice_maker_mxt-mxdp.png");
    partAt(base, "ice_maker_mxt_mxt_" + std::to_string(mould) + ".png", 0.5f, 0.472f, 1);
    partAt(base, "ice_maker_mxt_gzt_gzt_7.png", 0.5f, 0.5f, 2);
    partAt(base, "ice_maker_mxt_mjyl_mjyl_" + std::to_string(mould) + ".png", 0.5f, 0.482f, 3);
    return base;
}

std::vector<std::string> picturesOf(const Node* node) {
    std::vector<std::string> out{node->shownImageName()};
    for (const Node* child : node->getChildren()) out.push_back(child->shownImageName());
    return out;
}

struct Machine {
    const char* name;
    std::function<Scene*(Node* mould)> build;
    Vec2 mouldAt;     // design points
    float mouldScale; // what the scene makes of a mould of scale 1
    // Runs the machine until its next button shows.
    std::function<void(IcePopMachineScene*)> finish;
};

std::vector<Machine> machines(const std::function<void(float)>& seconds) {
    return {
        {"IM_IceMakerScene", [](Node* m) { return IM_IceMakerScene::scene(m); }, Vec2(160, 134.4f), 1.0f,
         [seconds](IcePopMachineScene* s) {
             static_cast<IM_IceMakerScene*>(s)->startMenuCallback(nullptr);
             seconds(3.1f);
         }},
        {"IM_MachineWorkScene", [](Node* m) { return IM_MachineWorkScene::scene(m); }, Vec2(160, 163.2f), 0.4f,
         [seconds](IcePopMachineScene*) { seconds(6.1f); }},
    };
}

} // namespace

TEST_F(IcePopTest, MakerPoursOnceForThreeSecondsAndStopsTheSoundHalfASecondAfterNext) {
    GameSharedService::getGameInstance()->iceMouldIndex = 3;
    run(IM_IceMakerScene::scene(mouldBase(3)));
    IM_IceMakerScene* maker = layerOf<IM_IceMakerScene>(Director::instance().getRunningScene());
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(maker->getStartItem(), nullptr);

    // Nothing happens until start.
    frames(120);
    EXPECT_EQ(maker->getNextItem(), nullptr);
    EXPECT_EQ(maker->getStream(), nullptr);
    EXPECT_TRUE(heard("audio play").empty());

    const int pressed = tap(maker->getStartItem());
    EXPECT_FALSE(maker->getStartItem()->isEnabled());
    // The button stays down; pressed again, by touch or by call, it pours nothing more.
    tap(maker->getStartItem());
    maker->startMenuCallback(maker->getStartItem());
    EXPECT_EQ(heard("audio play sub_button.wav").size(), 1u);
    const std::string pourId = idOfOnlyPlay("pouring.mp3");
    ASSERT_FALSE(pourId.empty()) << "pouring.mp3 is played exactly once";
    EXPECT_EQ(heard("audio play pouring.mp3").front().line, "audio play pouring.mp3 id=" + pourId); // once, not looped

    Sprite* stream = maker->getStream();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->getParent(), maker->getTopLayer());
    EXPECT_EQ(stream->getTag(), IM_IceMakerScene::kStreamTag);
    EXPECT_EQ(maker->getTopLayer()->getChildByTag(IM_IceMakerScene::kStreamTag), stream);
    Sprite* liquid = maker->getMouldLiquid();
    ASSERT_NE(liquid, nullptr);
    EXPECT_EQ(liquid->shownImageName(), "ice_maker_mxt_mjyl_mjyl_3.png");
    EXPECT_EQ(liquid->getParent(), maker->getBottomLayer());
    EXPECT_GT(liquid->getZOrder(), IcePopMachineScene::kMouldZOrder); // over the mould
    EXPECT_LT(liquid->getOpacity(), 40);

    const int nextAt = frameWhen([&] { return maker->getNextItem() != nullptr; }, 400);
    ASSERT_NE(nextAt, -1);
    EXPECT_NEAR(nextAt - pressed, 180, 1) << "three seconds of stream";
    EXPECT_TRUE(maker->getNextItem()->isVisible());
    EXPECT_EQ(liquid->getOpacity(), 255); // the mould is full
    EXPECT_TRUE(heard("audio stop").empty()) << "still pouring when next shows";

    const int stoppedAt = frameWhen([&] { return !heard("audio stop id=" + pourId).empty(); }, 120);
    ASSERT_NE(stoppedAt, -1);
    EXPECT_NEAR(stoppedAt - nextAt, 30, 1) << "stopped half a second after next shows";
    EXPECT_EQ(maker->getPourSoundId(), 0u);
    EXPECT_EQ(stream->getOpacity(), 0); // faded out after 0.2 s
    frames(30);
    EXPECT_NEAR(maker->getGear()->getRotation(), 3000.0f, 0.01f);
    EXPECT_EQ(heard("audio stop").size(), 1u);
}

TEST_F(IcePopTest, FreezerCountsDownFromSixUnderFrostAndShowsNextAtSixSecondsWhateverThePlayerDoes) {
    GameSharedService::getGameInstance()->iceMouldIndex = 2;
    run(IM_MachineWorkScene::scene(mouldBase(2)));
    IM_MachineWorkScene* freezer = layerOf<IM_MachineWorkScene>(Director::instance().getRunningScene());
    ASSERT_NE(freezer, nullptr);
    ASSERT_NE(freezer->getFrostSprite(), nullptr);
    EXPECT_EQ(freezer->getFrostSprite()->getOpacity(), 0);
    const int started = frame_ - 1; // the scene started running before the first frame

    // The frame each digit first shows, with a finger on the freezer, its
    // display and two corners every half second.
    struct Shown {
        int frame;
        std::string digit;
    };
    std::vector<Shown> shown;
    // (Not on the next button's corner: pressing it leads on, as it should.)
    const Vec2 pokes[] = {Vec2(160, 240), Vec2(160, 356), Vec2(20, 10), Vec2(20, 470)};
    int nextAt = -1, poke = 0;
    std::vector<std::pair<int, int>> frost; // (frame, opacity)
    for (int f = 0; f < 480 && frame_ - started < 480; ++f) {
        if (f % 30 == 15) tapAt(pokes[poke++ % 4]);
        else frames(1);
        Sprite* digit = freezer->getCountdown();
        const std::string now = digit ? digit->shownImageName() : "";
        if (shown.empty() ? !now.empty() : now != shown.back().digit) shown.push_back({frame_ - started, now});
        if (nextAt < 0 && freezer->getNextItem()) nextAt = frame_ - started;
        frost.push_back({frame_ - started, freezer->getFrostSprite()->getOpacity()});
    }

    ASSERT_EQ(shown.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].digit, "ice_maker_zbj_dbx_xsb_" + std::to_string(6 - i) + ".png");
        EXPECT_NEAR(shown[i].frame, 60 * (i + 1), 1) << "one digit a second after a second's pause";
    }
    EXPECT_NEAR(nextAt, 360, 1);
    ASSERT_NE(freezer->getNextItem(), nullptr);
    EXPECT_TRUE(freezer->getNextItem()->isVisible());
    EXPECT_EQ(freezer->getCountdown()->shownImageName(), "ice_maker_zbj_dbx_xsb_1.png"); // the last digit stays

    // The frost: none during the pause, creeping in until 6 s.
    for (auto [frame, opacity] : frost) {
        if (frame < 59) {
            EXPECT_EQ(opacity, 0) << frame;
        }
        if (frame == 210) {
            EXPECT_NEAR(opacity, 127, 3);
        }
        if (frame > 361) {
            EXPECT_EQ(opacity, 255) << frame;
        }
    }

    // The sounds: start and the tick loop at 1 s, the tick stopped and the end at 6 s.
    const std::string tickId = idOfOnlyPlay("time_count.mp3");
    ASSERT_FALSE(tickId.empty());
    EXPECT_EQ(heard("audio play time_count.mp3").front().line, "audio play time_count.mp3 loop id=" + tickId);
    EXPECT_NEAR(heard("audio play time_count.mp3").front().frame - started, 60, 1);
    ASSERT_EQ(heard("audio play oven_start.mp3").size(), 1u);
    EXPECT_NEAR(heard("audio play oven_start.mp3").front().frame - started, 60, 1);
    ASSERT_EQ(heard("audio stop id=" + tickId).size(), 1u);
    EXPECT_NEAR(heard("audio stop id=" + tickId).front().frame - started, 360, 1);
    ASSERT_EQ(heard("audio play oven_end.mp3").size(), 1u);
    EXPECT_NEAR(heard("audio play oven_end.mp3").front().frame - started, 360, 1);
    EXPECT_EQ(freezer->getTickSoundId(), 0u);
}

// The mould is the node the scene before had: moved into the bottom layer
// (and, in the freezer, shrunk), owned by that layer alone, alive after
// the old scene is gone, with its own pictures as they were.
TEST_F(IcePopTest, MachinesTakeTheMouldOverWithoutCopyingIt) {
    for (const Machine& m : machines([this](float s) { frames(static_cast<int>(s * 60 + 0.5f)); })) {
        SCOPED_TRACE(m.name);
        Scene* before = Scene::create();
        Layer* holder = Layer::create();
        before->addChild(holder);
        Sprite* mould = mouldBase(1);
        holder->addChild(mould, 2);
        mould->setPosition(Vec2(10, 20));
        run(before);
        const std::vector<std::string> look = picturesOf(mould);
        const auto unused = mould->referenceCount();
        EXPECT_EQ(unused, 1u); // the holder's

        Scene* scene = m.build(mould);
        ASSERT_NE(scene, nullptr);
        auto* machine = layerOf<IcePopMachineScene>(scene);
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(mould->getParent(), machine->getBottomLayer());
        EXPECT_EQ(machine->getMould(), mould);
        EXPECT_TRUE(holder->getChildren().empty());
        EXPECT_EQ(mould->getZOrder(), IcePopMachineScene::kMouldZOrder);
        EXPECT_EQ(mould->getPosition(), m.mouldAt);
        EXPECT_FLOAT_EQ(mould->getScaleX(), m.mouldScale);
        EXPECT_FLOAT_EQ(mould->getScaleY(), m.mouldScale);
        EXPECT_EQ(picturesOf(mould), look);
        EXPECT_EQ(mould->referenceCount(), 1u) << "the bottom layer's only";

        SceneKit::slideInFromRight(scene, 0.5f);
        frames(60); // the old scene is gone
        EXPECT_EQ(layerOf<IcePopMachineScene>(Director::instance().getRunningScene()), machine);
        EXPECT_EQ(mould->getParent(), machine->getBottomLayer());
        EXPECT_EQ(picturesOf(mould), look);
        Director::instance().end();
    }
}

TEST_F(IcePopTest, MachinesWithoutAMouldStillRun) {
    for (const Machine& m : machines([this](float s) { frames(static_cast<int>(s * 60 + 0.5f)); })) {
        SCOPED_TRACE(m.name);
        run(m.build(nullptr));
        auto* machine = layerOf<IcePopMachineScene>(Director::instance().getRunningScene());
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(machine->getMould(), nullptr);
        m.finish(machine);
        EXPECT_NE(machine->getNextItem(), nullptr);
        Director::instance().end();
    }
}

// Next pressed twice, or again while the next scene slides in, builds
// that scene once.
TEST_F(IcePopTest, NextPressedTwiceBuildsOneScene) {
    for (const Machine& m : machines([this](float s) { frames(static_cast<int>(s * 60 + 0.5f)); })) {
        SCOPED_TRACE(m.name);
        const std::string following = Chains::next(m.name);
        ASSERT_FALSE(following.empty());
        int built = 0;
        HandOver given;
        given.mould = reinterpret_cast<Node*>(&built); // only compared
        SceneRegistry::Builder real = SceneRegistry::swap(following, [&](const HandOver& h) {
            ++built;
            given = h;
            return Scene::create();
        });

        run(m.build(mouldBase(1)));
        auto* machine = layerOf<IcePopMachineScene>(Director::instance().getRunningScene());
        ASSERT_NE(machine, nullptr);
        m.finish(machine);
        ASSERT_NE(machine->getNextItem(), nullptr);
        MenuItem* next = machine->getNextItem();
        const std::size_t clicks = heard("audio play sub_button.wav").size();
        tap(next);
        tap(next);
        next->activate();
        EXPECT_EQ(built, 1);
        EXPECT_EQ(given.mould, nullptr) << "the next scene builds its own mould";
        EXPECT_EQ(heard("audio play sub_button.wav").size(), clicks + 1);
        EXPECT_NE(dynamic_cast<TransitionScene*>(Director::instance().getRunningScene()), nullptr);
        frames(40);
        EXPECT_EQ(layerOf<IcePopMachineScene>(Director::instance().getRunningScene()), nullptr);

        SceneRegistry::swap(following, real);
        Director::instance().end();
    }
}

// A sound a machine started ends with its scene, however early it goes:
// the freezer's tick loops and would otherwise play on into the next scene.
TEST_F(IcePopTest, MachineSoundsEndWithTheirScene) {
    struct Case {
        const char* scene;
        const char* sound;
        float leaveAfter;
    };
    const Case cases[] = {{"IM_IceMakerScene", "pouring.mp3", 1.0f}, {"IM_MachineWorkScene", "time_count.mp3", 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        run(SceneRegistry::buildForLaunch(c.scene));
        if (auto* maker = layerOf<IM_IceMakerScene>(Director::instance().getRunningScene()))
            maker->startMenuCallback(nullptr);
        frames(static_cast<int>(c.leaveAfter * 60));
        const std::string id = idOfOnlyPlay(c.sound);
        ASSERT_FALSE(id.empty());
        EXPECT_TRUE(heard("audio stop id=" + id).empty());
        Director::instance().replaceScene(Scene::create());
        frames(2);
        EXPECT_EQ(heard("audio stop id=" + id).size(), 1u);
        Director::instance().end();
        EXPECT_EQ(heard("audio stop id=" + id).size(), 1u) << "stopped once";
    }
}

// Opened directly, each machine has the mould the choices before would
// have handed on: mould 1 when none was chosen, the freezer's with a stick
// between the mould and its front.
TEST_F(IcePopTest, LaunchesBringTheChosenMould) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->iceMouldIndex = 0;
    shared->iceStickIndex = 0;
    run(SceneRegistry::buildForLaunch("IM_IceMakerScene"));
    auto* maker = layerOf<IM_IceMakerScene>(Director::instance().getRunningScene());
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(maker->getMould(), nullptr);
    EXPECT_EQ(picturesOf(maker->getMould()),
              (std::vector<std::string>{"ice_maker_mxt-mxdp.png", "ice_maker_mxt_mxt_1.png"}));
    EXPECT_EQ(shared->iceMouldIndex, 1);
    Director::instance().end();

    shared->iceMouldIndex = 4;
    shared->iceStickIndex = 30;
    run(SceneRegistry::buildForLaunch("IM_MachineWorkScene"));
    auto* freezer = layerOf<IM_MachineWorkScene>(Director::instance().getRunningScene());
    ASSERT_NE(freezer, nullptr);
    ASSERT_NE(freezer->getMould(), nullptr);
    EXPECT_EQ(picturesOf(freezer->getMould()),
              (std::vector<std::string>{"ice_maker_mxt-mxdp.png", "ice_maker_mxt_mxt_4.png",
                                        "ice_maker_mxt_gzt_gzt_30.png", "ice_maker_mxt_mjyl_mjyl_4.png"}));
}

// On a window taller than the box the machine sits higher than the mould;
// the stream still hangs from the nozzle and lands in the mould, and what
// joins the two fades out with it.
TEST_F(IcePopTest, StreamRunsFromTheNozzleIntoTheMouldOnAnyWindow) {
    Director& director = Director::instance();
    const Size frameWas = director.getFrameSize(), winWas = director.getWinSize();
    for (Size window : {Size(640, 960), Size(1080, 1920), Size(768, 1024)}) {
        SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
        director.setFrameSize(window);
        director.setDesignResolutionSize(320, 320 * window.height / window.width, ResolutionPolicy::NoBorder);
        run(IM_IceMakerScene::scene(mouldBase(1)));
        auto* maker = layerOf<IM_IceMakerScene>(director.getRunningScene());
        ASSERT_NE(maker, nullptr);
        maker->startMenuCallback(nullptr);
        frames(30);
        Sprite* stream = maker->getStream();
        ASSERT_NE(stream, nullptr);
        const Size s = stream->getContentSize();
        // The foot, in the middle of the stream pictures, on the mould as in the box.
        const Vec2 foot = stream->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
        const Vec2 mouldTop = maker->getBottomLayer()->convertToWorldSpace(SceneKit::at(0.5f, 0.42f));
        EXPECT_NEAR(foot.x, mouldTop.x, 0.01f);
        EXPECT_NEAR(foot.y, mouldTop.y, 0.01f);
        // The top edge under the nozzle, as in the box.
        const Node* upper = stream->getChildren().empty() ? stream : stream->getChildren().front();
        const float top = upper->convertToWorldSpace(Vec2(0, upper->getContentSize().height)).y;
        const float nozzle =
            maker->getTopLayer()->convertToWorldSpace(SceneKit::at(0.5f, 0.42f) + Vec2(0, s.height / 2)).y;
        EXPECT_NEAR(top, nozzle, 0.01f);
        const bool taller = director.getWinSize().height > 481; // than the box at the window's width
        EXPECT_EQ(stream->getChildrenCount(), taller ? 1u : 0u);

        frames(200); // past the fade-out
        EXPECT_EQ(stream->getOpacity(), 0);
        for (const Node* child : stream->getChildren()) EXPECT_EQ(child->getDisplayedOpacity(), 0);
        director.end();
    }
    director.setFrameSize(frameWas);
    director.setDesignResolutionSize(winWas.width, winWas.height, ResolutionPolicy::NoBorder);
}
