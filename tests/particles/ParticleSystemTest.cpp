/*
 * Loads particle systems from property lists in a temporary resource folder and checks them as
 * nodes: loading, running under the scheduler, removing themselves and drawing. The fixture writes
 * the files and points FileUtils at the folder before a test, then undoes both afterwards. Time
 * reaches a system either through tick(), which drives the shared scheduler and needs the node to
 * be on stage, or through a direct call of update(). The scheduler, autorelease pool, texture
 * cache and resource root are shared by the whole process, so each test has to leave them usable
 * for the next.
 */
#include "tests/support/OffscreenCanvas.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Motionless white dots of 8 points that live 10 s, ten born per second.
const char* const kStillDots = R"(<plist version="1.0"><dict>
    <key>maxParticles</key><integer>100</integer>
    <key>particleLifespan</key><real>10</real>
    <key>startParticleSize</key><real>8</real>
    <key>finishParticleSize</key><real>-1</real>
    <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
    <key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
    <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
    <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
    <key>textureFileName</key><string>fx/dot.png</string>
</dict></plist>)";

// A short burst: 0.1 s of emission, particles living 0.2 s.
const char* const kBurst = R"(<plist version="1.0"><dict>
    <key>maxParticles</key><integer>50</integer>
    <key>duration</key><real>0.1</real>
    <key>particleLifespan</key><real>0.2</real>
    <key>speed</key><real>40</real>
    <key>angleVariance</key><real>180</real>
    <key>startParticleSize</key><real>4</real>
    <key>startColorAlpha</key><real>1</real>
    <key>textureFileName</key><string>fx/missing.png</string>
</dict></plist>)";

// Googletest builds a new fixture for each test, so the folder is written afresh and removed every
// time.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("particle-test-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "fx");
        // Each temporary stream is closed at the end of its statement, so the file is complete
        // before anything reads it.
        std::ofstream(root_ / "still.plist") << kStillDots;
        std::ofstream(root_ / "burst.plist") << kBurst;
        // The cut after 120 characters falls inside the second entry and leaves the dict unclosed.
        std::ofstream(root_ / "corrupt.plist") << std::string(kStillDots).substr(0, 120);
        Image dot = Image::blank(16, 16, 4);
        // All four channels at 255 make an opaque white square, so the whole dot counts as ink
        // when drawn.
        std::fill(dot.pixels.begin(), dot.pixels.end(), 255);
        ASSERT_TRUE(savePng((root_ / "fx" / "dot.png").string(), dot));
        previousRoot_ = FileUtils::instance().resourceRoot();
        FileUtils::instance().setResourceRoot(root_.string());
    }
    void TearDown() override {
        // Draining comes first so that systems left in the pool are released before the texture
        // cache is emptied.
        AutoreleasePool::instance().drain();
        TextureCache::instance().removeAllTextures();
        FileUtils::instance().setResourceRoot(previousRoot_);
        // With an error code remove_all does not throw, so a failed clean-up cannot fail the test.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    static void tick(int frames) {
        for (int i = 0; i < frames; ++i) Scheduler::instance().update(1.0f / 60);
    }

    fs::path root_;
    std::string previousRoot_;
};

TEST_F(ParticleSystemTest, MissingOrCorruptFilesGiveNull) {
    EXPECT_FALSE(ParticleSystem::create("nothing.plist"));
    EXPECT_FALSE(ParticleSystem::create("corrupt.plist"));
    // An existing file that is no property list must give null as well.
    EXPECT_FALSE(ParticleSystem::create("fx/dot.png"));
    ParticleSystem* noTexture = ParticleSystem::create("burst.plist");
    ASSERT_TRUE(noTexture);
    // The list names fx/missing.png, which SetUp does not write: a missing texture still gives a
    // system, only without a picture.
    EXPECT_FALSE(noTexture->getTexture());
    ParticleSystem* textured = ParticleSystem::create("still.plist");
    ASSERT_TRUE(textured);
    EXPECT_TRUE(textured->getTexture());
    EXPECT_EQ(textured->shownImageName(), "fx/dot.png");
}

TEST_F(ParticleSystemTest, RemovesItselfWhenFinishedIfAsked) {
    RefPtr<Node> parent = Node::create(); // outlives the pool drain below
    // Puts the parent on stage, so that the children added below run under the scheduler.
    parent->onEnter();
    ParticleSystem* kept = ParticleSystem::create("burst.plist");
    ParticleSystem* removed = ParticleSystem::create("burst.plist");
    removed->setAutoRemoveOnFinish(true);
    parent->addChild(kept);
    parent->addChild(removed);

    tick(6); // 0.1 s: still emitting
    EXPECT_GT(removed->getParticleCount(), 0u);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    // 36 frames make 0.6 s in all, well past the 0.1 s of emission plus the 0.2 s of the last
    // particle's life.
    tick(30); // emission over and every particle's 0.2 s gone
    EXPECT_FALSE(kept->isActive());
    EXPECT_EQ(kept->getParticleCount(), 0u);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0], static_cast<Node*>(kept));

    // The removed system has left its parent, but the pool still holds it, so it is counted here
    // and the drain must lower the number.
    const std::size_t live = Ref::liveObjects();
    AutoreleasePool::instance().drain(); // the removed system goes with the pool, not inside its own update
    EXPECT_LT(Ref::liveObjects(), live);
    // Further frames show that the scheduler no longer calls the system that was destroyed.
    tick(5);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->onExit();
}

// The system has no parent and never enters the stage. On stage, 60 frames would have given about
// ten dots, at 100 / 10 s = 10 per second.
TEST_F(ParticleSystemTest, DoesNotRunOffStage) {
    ParticleSystem* system = ParticleSystem::create("still.plist");
    tick(60);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

// Free leaves the dot at its birthplace whatever moves, Relative follows the parent but not the
// emitter, and Grouped follows both. With the parent 40 up, the last two show the dot at y = 30 +
// 40 = 70; with the emitter moved to x = 60, only Grouped shows it there.
TEST_F(ParticleSystemTest, PositionTypeDecidesWhetherParticlesFollow) {
    test::OffscreenCanvas canvas(120, 120);
    if (!canvas.ok()) GTEST_SKIP() << "no headless GL";
    struct Case {
        ParticlePositionType type;
        bool moveParent;
        Vec2 expected;
    };
    // Born with the emitter at (20, 30); then the emitter moves 40 right or its parent 40 up.
    const Case cases[] = {
        {ParticlePositionType::Free, false, Vec2(20, 30)},     {ParticlePositionType::Free, true, Vec2(20, 30)},
        {ParticlePositionType::Relative, false, Vec2(20, 30)}, {ParticlePositionType::Relative, true, Vec2(20, 70)},
        {ParticlePositionType::Grouped, false, Vec2(60, 30)},  {ParticlePositionType::Grouped, true, Vec2(20, 70)},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        ParticleSystem* system = ParticleSystem::create("still.plist");
        ASSERT_TRUE(system);
        system->setPositionType(c.type);
        system->setPosition(20, 30);
        parent->addChild(system);
        // Called directly, as the parent is never put on stage. At ten births per second 0.11 s
        // gives one dot, and a second would need 0.2 s.
        system->update(0.11f); // one dot
        system->stopSystem();
        ASSERT_EQ(system->getParticleCount(), 1u);
        // The move comes after the birth and before the drawing; otherwise the position types
        // could not be told apart.
        if (c.moveParent) parent->setPosition(0, 40);
        else system->setPosition(60, 30);
        const auto ink = test::inkBounds(canvas.draw(parent));
        ASSERT_TRUE(ink) << int(c.type);
        EXPECT_NEAR(ink->midX(), c.expected.x, 0.5f) << int(c.type) << " parent moved " << c.moveParent;
        EXPECT_NEAR(ink->midY(), c.expected.y, 0.5f) << int(c.type) << " parent moved " << c.moveParent;
        // The width comes from startParticleSize, 8 points, not from the 16 pixels of the texture.
        EXPECT_NEAR(ink->size.width, 8, 0.5f);
    }
}

} // namespace
} // namespace eng
