// The start menu's gallery shows the pictures the display saved: each is a
// whole screen, so its thumbnail is 0.22 of the screen's width and, opened,
// it covers the window, on a screen of 2 pixels a point as on one of 3.375.

#include "tests/presentation/DisplayFixture.h"

#include "engine/director/Director.h"
#include "engine/image/ImageCodec.h"
#include "engine/ui/MenuItem.h"
#include "engine/storage/SettingsStore.h"
#include "shell/start/StartScene.h"

#include <algorithm>
#include <filesystem>

using namespace eng;
using display_test::DisplayTest;

namespace {

Node* findByTag(Node* n, int tag) {
    if (!n) return nullptr;
    if (n->getTag() == tag) return n;
    for (Node* child : n->getChildren())
        if (Node* found = findByTag(child, tag)) return found;
    return nullptr;
}

// The node's width on the screen, in pixels.
float pixelsWide(const Node* n) {
    const Size s = n->getContentSize();
    const float points = (n->convertToWorldSpace(Vec2(s.width, 0)) - n->convertToWorldSpace(Vec2())).length();
    const Director& d = Director::instance();
    return points * d.getFrameSize().width / d.getWinSize().width;
}

// The suite's screen comes back however the test ends.
struct ScreenKept {
    Size frame = Director::instance().getFrameSize(), win = Director::instance().getWinSize();
    ~ScreenKept() {
        Director::instance().setFrameSize(frame);
        Director::instance().setDesignResolutionSize(win.width, win.height, ResolutionPolicy::NoBorder);
    }
};

} // namespace

TEST_F(DisplayTest, ASavedPictureIsShownAsAPhotoOfTheScreenOverTheMenu) {
    Director& d = Director::instance();
    const ScreenKept kept;
    int m = 0; // each screen its own picture (the newest), not the last one's cached texture
    for (Size frame : {Size(640, 960), Size(1080, 1920), Size(768, 1024)}) {
        const std::string what = std::to_string(static_cast<int>(frame.width)) + " pixels wide";
        d.setFrameSize(frame);
        d.setDesignResolutionSize(320, 320 * frame.height / frame.width, ResolutionPolicy::NoBorder);
        const Image screen = Image::blank(static_cast<int>(frame.width), static_cast<int>(frame.height), 4);
        ASSERT_TRUE(savePng(writable(std::to_string(m) + ".png"), screen));
        SettingsStore::instance().setIntegerForKey("CAKE_PICTURE", m + 1);

        if (runningScene()) d.replaceScene(StartScene::scene());
        else start(StartScene::scene());
        seconds(0.5f);
        auto* thumbnail = dynamic_cast<MenuItem*>(findByTag(runningScene(), StartScene::kPictureTagBase + m));
        ASSERT_NE(thumbnail, nullptr) << what;
        EXPECT_NEAR(pixelsWide(thumbnail), 0.22f * frame.width, 2) << what;

        thumbnail->activate();
        seconds(0.5f);
        Node* pop = findByTag(runningScene(), StartScene::kEnlargedPictureTag);
        ASSERT_NE(pop, nullptr) << what;
        Node* opened = nullptr;
        for (Node* menu : pop->getChildren())
            for (Node* item : menu->getChildren())
                if (dynamic_cast<MenuItem*>(item)) opened = item;
        ASSERT_NE(opened, nullptr) << what;
        // A photo of the screen lying over the menu, whole on the screen.
        EXPECT_NEAR(pixelsWide(opened), StartScene::kEnlargedShare * frame.width, 2) << what;
        const Size s = opened->getContentSize(), win = d.getWinSize();
        for (Vec2 corner : {Vec2(), Vec2(s.width, 0), Vec2(0, s.height), Vec2(s.width, s.height)}) {
            const Vec2 p = opened->convertToWorldSpace(corner);
            EXPECT_TRUE(p.x > 0 && p.y > 0 && p.x < win.width && p.y < win.height) << what;
        }
        ++m;
    }
}

// The strip shows the newest three pictures in the folder, newest on the
// left, whatever the counter says: deleted pictures leave no hole, and
// pictures the counter is behind (a lost settings file) are not hidden.
TEST_F(DisplayTest, TheStripShowsTheNewestPicturesInTheFolder) {
    const struct {
        const char* what;
        int counter;
        std::vector<int> saved, shown;
    } cases[] = {
        {"as counted", 5, {0, 1, 2, 3, 4}, {4, 3, 2}},
        {"gaps", 9, {0, 1, 3}, {3, 1, 0}},
        {"counter behind", 0, {0, 1, 2, 7}, {7, 2, 1}},
        {"none", 4, {}, {}},
    };
    const Image screen = Image::blank(64, 96, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int n = 0; n < 10; ++n) std::filesystem::remove(writable(std::to_string(n) + ".png"));
        for (int n : c.saved) ASSERT_TRUE(savePng(writable(std::to_string(n) + ".png"), screen));
        SettingsStore::instance().setIntegerForKey("CAKE_PICTURE", c.counter);
        if (runningScene()) Director::instance().replaceScene(StartScene::scene());
        else start(StartScene::scene());
        seconds(0.5f);
        std::vector<std::pair<float, int>> items; // x on screen, number
        for (int n = 0; n < 10; ++n)
            if (Node* item = findByTag(runningScene(), StartScene::kPictureTagBase + n))
                items.emplace_back(centreOf(item).x, n);
        std::sort(items.begin(), items.end());
        std::vector<int> shown;
        for (const auto& [x, n] : items) shown.push_back(n);
        EXPECT_EQ(shown, c.shown);
    }
}
