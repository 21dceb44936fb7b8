/*
 * Runs both food displays from launch and presses their buttons, checking what is heard, what the
 * shell is asked and which files and scenes result. Most tests start with ready(), which waits for
 * the buttons and empties the logs, then press and read the logs with takeAudio() and takeCalls().
 * The tests loop over the ice pop and the ice cream because clicks and fade times differ between
 * them, and they end the director after each pass. Screenshots, numbered copies, settings and
 * GameSharedService are shared between passes, so the loops that depend on them set them up anew.
 */
#include "tests/presentation/EatingFixture.h"

#include "draw/DrawScene.h"
#include "engine/director/Director.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/TransitionFade.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/start/StartScene.h"

#include <filesystem>

using namespace eng;
using eating_test::EatingDisplayTest;

namespace {

// The values index the share menu's children in pressShareRow, so their order must match the order
// in which the menu holds its buttons.
enum { kShare, kEmail, kAlbum, kHome };
const char* const kMain = "audio play main_button.wav";
const char* const kSub = "audio play sub_button.wav";

// A scene and the click one of its buttons plays.
struct SceneClick {
    const char* scene;
    const char* click;
};

// Looks at the running scene's direct children only. During a fade the running scene is the
// transition itself.
template <class Layer>
bool running() {
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        if (dynamic_cast<Layer*>(n)) return true;
    return false;
}

} // namespace

class EatingButtonsTest : public EatingDisplayTest {
protected:
    // The two discarded results drop the launch's own sounds and shell calls, so that later reads
    // hold only what the test's presses caused. A null display is passed on for the caller's
    // ASSERT.
    EatingDisplayScene* ready(const char* scene) {
        EatingDisplayScene* d = launchFood(scene);
        untilButtonsAreIn();
        takeAudio();
        takeCalls();
        return d;
    }
};

TEST_F(EatingButtonsTest, TheButtonsAndTheHintComeInOverAFifthOfASecond) {
    for (const char* scene : {kIcePop, kIceCream}) {
        SCOPED_TRACE(scene);
        EatingDisplayScene* d = launchFood(scene);
        ASSERT_NE(d, nullptr);
        KWMessageSprite* hint = d->getHint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getParent(), d);
        EXPECT_EQ(hint->getPosition(), Vec2(160, 0.72f * 480));
        EXPECT_FALSE(hint->isVisible());
        // The halo turns behind the draw button's pictures and goes with it.
        ASSERT_NE(d->getDrawButtonHalo(), nullptr);
        EXPECT_EQ(d->getDrawButtonHalo()->getParent(), d->getDrawItem());
        EXPECT_EQ(d->getDrawButtonHalo()->getZOrder(), -1);
        const Size item = d->getDrawItem()->getContentSize();
        EXPECT_EQ(d->getDrawButtonHalo()->getPosition(), Vec2(item.width / 2, item.height / 2));

        // The menu's resting place before it slides in; the later positions are compared with it.
        const Vec2 waiting = d->getShareMenu()->getPosition();
        takeCalls();
        seconds(0.1f);
        EXPECT_EQ(takeCalls(), std::vector<std::string>{"saveScreenToTempFolder " + writable("screen.png")});
        // Counts frames until the draw button shows. The limit of 120 ends the loop if it never
        // does, and the count then fails the check for about 60, one second at 60 frames a second.
        int wait = 0;
        while (!d->getDrawItem()->isVisible() && wait++ < 120) frames(1);
        EXPECT_NEAR(wait, 60, 2) << "a second after the screenshot";
        EXPECT_TRUE(hint->isVisible());
        seconds(0.1f);
        const Vec2 halfWay = d->getShareMenu()->getPosition();
        // The row comes in from the right, so x must fall between each pair of samples.
        EXPECT_LT(halfWay.x, waiting.x);
        // 0.1 and 0.12 seconds make 0.22, just past the fifth of a second the slide takes.
        seconds(0.12f);
        const Vec2 in = d->getShareMenu()->getPosition();
        EXPECT_LT(in.x, halfWay.x);
        // 432 is 0.9 of the 480-point height; the draw button rests at the same height, 0.8 of the
        // way across 320.
        EXPECT_FLOAT_EQ(in.y, 432);
        EXPECT_EQ(d->getDrawItem()->getPosition(), Vec2(256, 432));
        seconds(1);
        EXPECT_EQ(d->getShareMenu()->getPosition(), in) << "already at rest";
        EXPECT_EQ(hint->getOpacity(), 255);
        Director::instance().end();
    }
}

// Share and e-mail: each scene's click; share writes "screen.png" again
// without alpha and asks the shell nothing, e-mail attaches that copy.
TEST_F(EatingButtonsTest, ShareRefreshesTheScreenAndMailAttachesIt) {
    struct Case {
        const char* scene;
        int button;
        const char* click;
        bool mails;
    };
    // Only the ice cream's e-mail plays the sub click. Neither the scene nor the button alone
    // decides the sound, so each case names its own.
    for (const Case& c : {Case{kIcePop, kShare, kMain, false}, Case{kIceCream, kShare, kMain, false},
                          Case{kIcePop, kEmail, kMain, true}, Case{kIceCream, kEmail, kSub, true}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.mails ? " e-mail" : " share"));
        EatingDisplayScene* d = ready(c.scene);
        ASSERT_NE(d, nullptr);
        // A shell that keeps alpha in its screenshot (the desktop's has none).
        ASSERT_TRUE(savePng(writable("screen.png"), toRGBA(loadImage(writable("screen.png")))));
        // Proves the setup: without a fourth channel in the file beforehand, finding three
        // afterwards would not show that the press wrote it again.
        ASSERT_EQ(loadImage(writable("screen.png")).channels, 4);
        pressShareRow(d, c.button);
        const std::vector<std::string> heard = takeAudio();
        // Together with the count below this means exactly one sound, and the right one.
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(count(heard, c.click), 1);
        const std::vector<std::string> expected =
            c.mails ? std::vector<std::string>{"shareByEmailWithFile " + writable("screen.png")}
                    : std::vector<std::string>{};
        EXPECT_EQ(takeCalls(), expected);
        const Image copy = loadImage(writable("screen.png"));
        EXPECT_EQ(copy.channels, 3);
        // 320 points at 2 pixels a point.
        EXPECT_EQ(copy.width, 640);
        Director::instance().end();
    }
}

// The album: the copy first, one request in flight, the number advanced
// only by the shell's report; the click on every press.
TEST_F(EatingButtonsTest, AlbumSavesNumberedCopiesOneAtATime) {
    // Here the ice cream plays the sub click, whereas its share button plays the main one.
    for (const SceneClick& c : {SceneClick{kIcePop, kMain}, SceneClick{kIceCream, kSub}}) {
        SCOPED_TRACE(c.scene);
        SettingsStore::instance().setIntegerForKey("CAKE_PICTURE", 0);
        // Both passes write these two names, so files left by the first would satisfy the second
        // pass's checks.
        for (const char* old : {"0.png", "1.png"}) std::filesystem::remove(writable(old));
        EatingDisplayScene* d = ready(c.scene);
        ASSERT_NE(d, nullptr);
        pressShareRow(d, kAlbum);
        EXPECT_EQ(count(takeAudio(), c.click), 1);
        EXPECT_EQ(takeCalls(), std::vector<std::string>{"saveToAlbumWithFile " + writable("0.png")});
        EXPECT_EQ(loadImage(writable("0.png")).channels, 3);

        pressShareRow(d, kAlbum); // the shell has not answered yet
        EXPECT_EQ(count(takeAudio(), c.click), 1);
        EXPECT_TRUE(takeCalls().empty());
        // Plays the shell's answer. It ends the pending request and moves the number from 0 to 1,
        // so the next press saves 1.png.
        PXSharers::pictureDidSave(1);
        pressShareRow(d, kAlbum);
        EXPECT_EQ(takeCalls(), std::vector<std::string>{"saveToAlbumWithFile " + writable("1.png")});
        EXPECT_TRUE(std::filesystem::exists(writable("1.png")));
        PXSharers::pictureDidSave(1);
        // Two reported saves give 2, although the album was pressed three times: the press made
        // while waiting did not count.
        EXPECT_EQ(SettingsStore::instance().getIntegerForKey("CAKE_PICTURE", 0), 2);
        Director::instance().end();
    }
}

TEST_F(EatingButtonsTest, AlbumWithoutAScreenshotAsksNothing) {
    EatingDisplayScene* d = ready(kIcePop);
    ASSERT_NE(d, nullptr);
    // Removed only after ready(), because the launch itself takes a screenshot and would put the
    // file back.
    std::filesystem::remove(writable("screen.png"));
    pressShareRow(d, kAlbum);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_FALSE(std::filesystem::exists(writable("0.png")));
}

// Home: the sub click, the shared choices reset, and a fade to the start
// menu over the scene's own time.
TEST_F(EatingButtonsTest, HomeResetsTheChoicesAndFadesOverItsOwnTime) {
    struct Case {
        const char* scene;
        float fade;
    };
    for (const Case& c : {Case{kIcePop, 1.0f}, Case{kIceCream, 0.5f}}) {
        SCOPED_TRACE(c.scene);
        GameSharedService* shared = GameSharedService::getGameInstance();
        // None of these is the value a reset leaves (0, or 6 for the flavour), so an untouched
        // field would show up below.
        shared->iceMouldIndex = 3;
        shared->iceStickIndex = 12;
        shared->creamContainerIndex = 4;
        shared->creamFlavourIndex = 11;
        // Music is a setting and not a choice: it is turned off here to show that going home
        // leaves it alone.
        shared->isMusicOn = false;
        EatingDisplayScene* d = ready(c.scene);
        ASSERT_NE(d, nullptr);
        pressShareRow(d, kHome);
        const std::vector<std::string> heard = takeAudio();
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(count(heard, kSub), 1);
        for (int value : {shared->iceMouldIndex, shared->iceStickIndex, shared->creamContainerIndex, shared->drinkKind})
            EXPECT_EQ(value, 0);
        EXPECT_EQ(shared->creamFlavourIndex, 6);
        EXPECT_EQ(shared->colaGlassIndex, 6);
        EXPECT_FALSE(shared->isMusicOn);

        // The press only asks for the new scene; a frame has to pass before the transition is the
        // running one.
        frames(1);
        auto* fade = dynamic_cast<TransitionFade*>(Director::instance().getRunningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), c.fade);
        // The two waits bracket the end of the fade. For the ice cream's 0.5 seconds the checks
        // fall at about 0.4, still fading, and 0.6, arrived.
        seconds(c.fade - 0.1f);
        EXPECT_NE(dynamic_cast<TransitionFade*>(Director::instance().getRunningScene()), nullptr) << "still fading";
        seconds(0.2f);
        EXPECT_TRUE(running<StartScene>());
        // The shared object outlives the pass, so the music is turned back on for whatever runs
        // next.
        shared->isMusicOn = true;
        Director::instance().end();
    }
}

// The studio opens over the food with the hint and the buttons gone, and
// gives the food back: a new screenshot, then the buttons and the hint.
TEST_F(EatingButtonsTest, TheStudioOpensOverTheFoodAndGivesItBack) {
    // The clicks are the reverse of the album's: sub for the ice pop, main for the ice cream.
    for (const SceneClick& c : {SceneClick{kIcePop, kSub}, SceneClick{kIceCream, kMain}}) {
        SCOPED_TRACE(c.scene);
        EatingDisplayScene* d = ready(c.scene);
        ASSERT_NE(d, nullptr);
        // Kept to prove that closing the studio returns to this same scene and not to a newly
        // built one.
        Scene* display = Director::instance().getRunningScene();
        press(d->getDrawItem());
        EXPECT_EQ(count(takeAudio(), c.click), 1);
        EXPECT_FALSE(d->getHint()->isVisible());
        EXPECT_FALSE(d->getDrawItem()->isVisible());
        seconds(0.5f);
        // Two scenes on the stack mean that the display waits beneath the studio, so d stays
        // usable.
        ASSERT_EQ(Director::instance().sceneStackSize(), 2u);
        EXPECT_TRUE(running<ZarvelDraw::DrawScene>());
        EXPECT_NE(d->getDrinkNode()->getParent(), d->getDrinkLayer()) << "lent to the studio";
        EXPECT_EQ(d->getBackgroundHolder()->getParent(), d->getDrinkNode());
        // Drops the earlier calls, so that the count after the return sees only the new
        // screenshot.
        takeCalls();

        // The studio is a layer inside the running scene, so it is looked up among the children
        // and closed through its back key.
        for (Node* n : Director::instance().getRunningScene()->getChildren())
            if (auto* studio = dynamic_cast<ZarvelDraw::DrawScene*>(n)) studio->keyBackClicked();
        seconds(0.5f);
        ASSERT_EQ(Director::instance().getRunningScene(), display);
        EXPECT_EQ(d->getDrinkNode()->getParent(), d->getDrinkLayer());
        EXPECT_EQ(d->getBackgroundHolder()->getParent(), display);
        EXPECT_EQ(d->getDoodleNode()->getParent(), d->getDrinkLayer());
        EXPECT_EQ(count(takeCalls(), "saveScreenToTempFolder"), 1);
        // One second from the screenshot to the buttons, then the fifth of a second they take to
        // slide in.
        seconds(1.2f);
        EXPECT_TRUE(d->getHint()->isVisible());
        EXPECT_TRUE(d->getDrawItem()->isVisible());
        Director::instance().end();
    }
}
