// Pictures decoded on the worker threads: the job that hands the pixels
// over, the header that gives a texture its size at once, and the cache's
// textures that are uploaded as they become ready or when first drawn.
#include "GLFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Transition.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageWorkers.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <thread>

namespace eng::test {
namespace {

Image tiny(int w, int h) { return solidImage(w, h, {10, 20, 30, 255}); }

TEST(ImageJob, WhoeverTakesFirstGetsTheResultOnceAndTheWorkRunsOnce) {
    std::atomic<int> runs{0};
    ImageJob job([&] {
        ++runs;
        return tiny(2, 3);
    });
    EXPECT_FALSE(job.done());
    const Image first = job.take(); // nobody began it: it runs here
    EXPECT_EQ(first.width, 2);
    EXPECT_TRUE(job.done());
    EXPECT_FALSE(job.runIfQueued());
    EXPECT_TRUE(job.take().empty()) << "handed over once";
    EXPECT_EQ(runs, 1);
}

TEST(ImageJob, TakingWaitsForAWorkerThatHasBegun) {
    std::promise<void> begun, release;
    std::shared_future<void> go = release.get_future().share();
    auto job = std::make_shared<ImageJob>([&] {
        begun.set_value();
        go.wait();
        return tiny(4, 4);
    });
    std::thread worker([job] { job->runIfQueued(); });
    begun.get_future().wait();
    std::future<Image> taken = std::async(std::launch::async, [job] { return job->take(); });
    EXPECT_EQ(taken.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(taken.get().width, 4);
    worker.join();
}

TEST(ImageJob, ACancelledJobNeverRuns) {
    bool ran = false;
    ImageJob job([&] {
        ran = true;
        return tiny(1, 1);
    });
    job.cancel();
    EXPECT_TRUE(job.done());
    EXPECT_FALSE(job.runIfQueued());
    EXPECT_TRUE(job.take().empty());
    EXPECT_FALSE(ran);
}

TEST(ImageWorkers, RunSubmittedWorkAndStartAgainAfterStopping) {
    auto& workers = ImageWorkers::instance();
    for (int round = 0; round < 2; ++round) {
        std::vector<std::shared_ptr<ImageJob>> jobs;
        for (int i = 1; i <= 8; ++i) jobs.push_back(workers.submit([i] { return tiny(i, 1); }));
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(jobs[i - 1]->take().width, i);
        workers.stop();
    }
}

// With every worker but one held, that one begins the queued work
// costliest first, equal costs in the order given.
TEST(ImageWorkers, BeginTheCostliestQueuedWorkFirst) {
    auto& workers = ImageWorkers::instance();
    std::mutex m;
    std::condition_variable cv;
    int released = 0;
    std::vector<int> order;
    std::vector<std::shared_ptr<ImageJob>> held;
    std::atomic<int> holding{0};
    for (int i = 0; i < ImageWorkers::kThreads; ++i)
        held.push_back(workers.submit([&] {
            ++holding;
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [&] { return released > 0; });
            --released;
            return tiny(1, 1);
        }));
    while (holding < ImageWorkers::kThreads) std::this_thread::yield();
    std::vector<std::shared_ptr<ImageJob>> jobs;
    for (const auto& [cost, id] : std::vector<std::pair<std::size_t, int>>{{1, 1}, {50, 2}, {3, 3}, {50, 4}, {0, 5}})
        jobs.push_back(workers.submit(
            [&, id = id] {
                std::lock_guard<std::mutex> lock(m);
                order.push_back(id);
                return tiny(1, 1);
            },
            cost));
    {
        std::lock_guard<std::mutex> lock(m);
        released = 1; // one worker goes on, alone, through the queue
    }
    cv.notify_all();
    while (!jobs.back()->done()) std::this_thread::yield();
    {
        std::lock_guard<std::mutex> lock(m);
        released = ImageWorkers::kThreads;
    }
    cv.notify_all();
    for (auto& j : held) j->take();
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1, 5}));
}

// The size comes from the header, with the decoders' own refusals.
TEST(ImageCodec, HeadersGiveTheDecodedSize) {
    const std::vector<std::uint8_t> png = encodePng(tiny(7, 5));
    int w = 0, h = 0;
    ASSERT_TRUE(readImageSize(png.data(), png.size(), w, h));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 5);

    const std::string garbage = "\x89PNG\r\n\x1a\n garbage follows";
    EXPECT_FALSE(readImageSize(reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size(), w, h));
    EXPECT_FALSE(readImageSize(png.data(), 20, w, h)) << "cut inside IHDR";
    EXPECT_FALSE(readImageSize(nullptr, 0, w, h));
    const std::uint8_t notJpeg[] = {0xFF, 0xD8, 0xFF, 0xD9, 0, 0, 0, 0};
    EXPECT_FALSE(readImageSize(notJpeg, sizeof notJpeg, w, h));
}

TEST(TextureCache, APictureHasItsSizeAtOnceAndItsPixelsWhenFirstDrawn) {
    writePng("async/red.png", solidImage(8, 6, {255, 0, 0, 255}));
    Texture2D* t = TextureCache::instance().addImage("async/red.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getPixelsWide(), 8);
    EXPECT_EQ(t->getPixelsHigh(), 6);
    EXPECT_EQ(t->byteSize(), 0u) << "nothing uploaded yet";

    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(t);
    s->setPosition(20, 20);
    scene->addChild(s);
    Renderer& r = GLEnvironment::renderer();
    r.renderFrame(scene);
    EXPECT_FALSE(t->isPending());
    EXPECT_EQ(t->byteSize(), 9u * 6 * 4) << "the storage: a spare column beside a side of 8";
    const Image shot = r.readTarget();
    EXPECT_TRUE(near(pixelAt(shot, 20, 20), {255, 0, 0, 255}));
    TextureCache::instance().removeTextureForKey("async/red.png");
}

TEST(TextureCache, PreloadedPicturesAreUploadedByTheFramesBeforeTheyAreShown) {
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        names.push_back("async/pre" + std::to_string(i) + ".png");
        writePng(names.back(), solidImage(4, 4, {0, 0, 255, 255}));
    }
    TextureCache& cache = TextureCache::instance();
    cache.preload(names);
    for (const auto& n : names) ASSERT_TRUE(cache.textureForKey(n)) << n;
    for (int frame = 0; frame < 200; ++frame) {
        bool waiting = false;
        for (const auto& n : names) waiting = waiting || cache.textureForKey(n)->isPending();
        if (!waiting) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // the workers' time, not the frame's
        GLEnvironment::renderer().renderFrame(Scene::create());
    }
    for (const auto& n : names) EXPECT_FALSE(cache.textureForKey(n)->isPending()) << n;
    for (const auto& n : names) cache.removeTextureForKey(n);
    AutoreleasePool::instance().drain();
}

// A header that reads over pixels that do not: the sprite exists and
// shows nothing, as a missing picture would.
TEST(TextureCache, PixelsThatDoNotDecodeShowNothing) {
    std::vector<std::uint8_t> png = encodePng(solidImage(16, 16, {0, 255, 0, 255}));
    for (std::size_t i = png.size() - 30; i < png.size() - 12; ++i) png[i] ^= 0x5a; // inside IDAT
    writeBytes("async/broken.png", std::string(png.begin(), png.end()));
    Texture2D* t = TextureCache::instance().addImage("async/broken.png");
    if (!t) GTEST_SKIP() << "refused from the header";
    EXPECT_EQ(t->name(), 0u);
    EXPECT_FALSE(t->isPending());
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{0, 0, 0, 255}, 320, 480));
    Sprite* s = Sprite::createWithTexture(t);
    s->setPosition(20, 20);
    scene->addChild(s);
    GLEnvironment::renderer().renderFrame(scene);
    EXPECT_TRUE(near(pixelAt(GLEnvironment::renderer().readTarget(), 20, 20), {0, 0, 0, 255}));
    TextureCache::instance().removeTextureForKey("async/broken.png");
}

// Pictures loaded while decoding is held wait unqueued; as the hold ends
// those still cached are queued, those dropped meanwhile never decode.
TEST(TextureCache, PicturesLoadedWhileHeldDecodeOnlyIfStillWantedWhenTheHoldEnds) {
    writePng("async/held_kept.png", solidImage(6, 6, {0, 255, 0, 255}));
    writePng("async/held_dropped.png", solidImage(6, 6, {0, 0, 255, 255}));
    TextureCache& cache = TextureCache::instance();
    Texture2D* kept = nullptr;
    {
        TextureCache::HoldDecoding outer;
        {
            TextureCache::HoldDecoding inner;
            kept = cache.addImage("async/held_kept.png");
            ASSERT_TRUE(kept);
            kept->retain();
            EXPECT_EQ(kept->getPixelsWide(), 6) << "the size comes at once";
            Texture2D* dropped = cache.addImage("async/held_dropped.png");
            ASSERT_TRUE(dropped);
            cache.removeWhenUnused(dropped);
            EXPECT_EQ(cache.textureForKey("async/held_dropped.png"), nullptr);
        }
        // No worker has it, however long it waits, until the outer hold ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_FALSE(kept->uploadIfReady());
    }
    bool uploaded = false;
    for (int i = 0; i < 500 && !uploaded; ++i) {
        uploaded = kept->uploadIfReady();
        if (!uploaded) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(uploaded) << "decoded by a worker once the holds ended";
    kept->release();
    cache.removeTextureForKey("async/held_kept.png");
    AutoreleasePool::instance().drain();
}

// A texture dropped before its pixels were wanted never has them made.
TEST(TextureCache, ATextureGoneBeforeItsPixelsCancelsTheirWork) {
    std::atomic<bool> ran{false};
    auto job = std::make_shared<ImageJob>([&] {
        ran = true;
        return solidImage(2, 2, {1, 1, 1, 255});
    });
    Texture2D* t = Texture2D::createPending(2, 2, job);
    ASSERT_TRUE(t);
    t->retain();
    t->release();
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(job->done());
    EXPECT_FALSE(job->runIfQueued());
    EXPECT_FALSE(ran);
}

// A sprite wholly off the target is not drawn, so its picture is not
// waited for; one that shows a single point of itself is.
TEST(TextureCache, PicturesOffTheTargetAreNotWaitedFor) {
    struct Case {
        const char* where;
        Vec2 position; // of a 4 x 4 point sprite's centre on the 320 x 480 design box
        bool waitedFor;
    } cases[] = {
        {"on screen", {160, 240}, true},
        {"right of it", {325, 240}, false},
        {"touching the right edge", {322, 240}, false},
        {"touching the bottom edge", {160, -2}, false},
        {"below it", {160, -3}, false},
        {"overlapping the left edge", {-1, 240}, true},
        {"overlapping the top edge", {160, 481}, true},
    };
    for (const Case& c : cases) {
        auto job = std::make_shared<ImageJob>([] { return premultipliedRGBA(solidImage(8, 8, {0, 0, 255, 255})); });
        Texture2D* t = Texture2D::createPending(8, 8, job);
        ASSERT_TRUE(t);
        Scene* scene = Scene::create();
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition(c.position);
        scene->addChild(s);
        GLEnvironment::renderer().renderFrame(scene);
        EXPECT_EQ(!t->isPending(), c.waitedFor) << c.where;
        t->cancelPending();
    }
}

// Built in the frame of the tap, a scene sliding in stands beside the
// screen; a backdrop wider than the design would poke a sliver in. Its
// pictures are needed from the next frame, when it has moved.
TEST(TextureCache, ASceneSlidingInNeedsNoPictureOnItsFirstFrame) {
    auto job = std::make_shared<ImageJob>([] { return premultipliedRGBA(solidImage(8, 8, {0, 0, 255, 255})); });
    Texture2D* t = Texture2D::createPending(8, 8, job);
    ASSERT_TRUE(t);
    Scene* incoming = Scene::create();
    Sprite* overhanging = Sprite::createWithTexture(t);
    overhanging->setPosition(Vec2(-1, 240)); // reaching left of the scene's own edge
    incoming->addChild(overhanging);
    TransitionSlideInR* slide = TransitionSlideInR::create(0.5f, incoming);
    ASSERT_TRUE(slide);
    RefPtr<TransitionSlideInR> keep(slide);
    slide->onEnter();
    GLEnvironment::renderer().renderFrame(slide);
    EXPECT_TRUE(t->isPending()) << "first frame";
    ActionManager::instance().update(1.0f / 60);
    GLEnvironment::renderer().renderFrame(slide);
    EXPECT_FALSE(t->isPending()) << "moved in a little";
    slide->onExit();
    slide->cleanup();
}

} // namespace
} // namespace eng::test
