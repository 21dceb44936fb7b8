/*
 * Presses the buttons of the share menu and checks what each one does to the sounds, the shell
 * calls, the files and the shared state. The tests start from ready(), which waits for the buttons
 * and empties both recordings, so that what they take next comes from their own presses. In the
 * album test the test itself plays the shell and reports each save through
 * PXSharers::pictureDidSave. The home test goes on through the fade until the start menu runs.
 */
#include "tests/presentation/DisplayFixture.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/TransitionFade.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/start/StartScene.h"

#include <filesystem>

using namespace eng;
using display_test::DisplayTest;

class DisplayButtonsTest : public DisplayTest {
protected:
    // The takes at the end drop the entry's own sounds and calls; otherwise the screenshot request
    // would break the checks that expect an empty list. The result may be null, so callers assert
    // it.
    UnionDisplayScene* ready() {
        GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkJuice;
        UnionDisplayScene* d = launch();
        untilButtonsAreIn();
        takeAudio();
        takeCalls();
        return d;
    }
    // Share, e-mail, album, home, in that order.
    static Node* shareButton(UnionDisplayScene* d, int i) { return d->getShareMenu()->getChildren().at(i); }
    // Counts the confirmed saves, 0 when nothing is stored. The count also names the next copy: at
    // 1 the album button writes 1.png.
    static int cakePicture() { return SettingsStore::instance().getIntegerForKey("CAKE_PICTURE", 0); }
};

TEST_F(DisplayButtonsTest, ShareOnlyClicks) {
    UnionDisplayScene* d = ready();
    ASSERT_NE(d, nullptr);
    press(shareButton(d, 0));
    EXPECT_EQ(count(takeAudio(), "audio play main_button.wav"), 1);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(DisplayButtonsTest, MailAttachesTheScreenWithoutAlpha) {
    UnionDisplayScene* d = ready();
    ASSERT_NE(d, nullptr);
    // A shell that keeps alpha in its screenshot (the desktop's has none).
    ASSERT_TRUE(savePng(writable("screen.png"), toRGBA(loadImage(writable("screen.png")))));
    // Makes sure there is an alpha channel to lose, or the check for 3 channels below would prove
    // nothing.
    ASSERT_EQ(loadImage(writable("screen.png")).channels, 4);
    press(shareButton(d, 1));
    EXPECT_EQ(count(takeAudio(), "audio play main_button.wav"), 1);
    // The path is still screen.png: the file is rewritten in place before the shell gets it.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"shareByEmailWithFile " + writable("screen.png")});
    const Image mailed = loadImage(writable("screen.png"));
    EXPECT_EQ(mailed.channels, 3);
    EXPECT_EQ(mailed.width, 640);
}

TEST_F(DisplayButtonsTest, AlbumCopiesThenAsksOnceAndCountsOnlyWhatTheShellSaved) {
    UnionDisplayScene* d = ready();
    ASSERT_NE(d, nullptr);
    Node* album = shareButton(d, 2);
    press(album);
    EXPECT_TRUE(takeAudio().empty()) << "no click sound";
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"saveToAlbumWithFile " + writable("0.png")});
    EXPECT_EQ(loadImage(writable("0.png")).channels, 3);

    press(album); // the shell has not answered yet
    // The number rises only with the shell's answer, so a press accepted now would use 0.png a
    // second time.
    EXPECT_TRUE(takeCalls().empty());
    // 1 reports success: the count goes from 0 to 1 and the button accepts a press again.
    PXSharers::pictureDidSave(1);
    EXPECT_EQ(cakePicture(), 1);
    press(album);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"saveToAlbumWithFile " + writable("1.png")});

    // A failed save keeps the number and drops its copy: the next press
    // writes it again.
    PXSharers::pictureDidSave(0);
    EXPECT_EQ(cakePicture(), 1);
    EXPECT_FALSE(std::filesystem::exists(writable("1.png")));
    EXPECT_TRUE(std::filesystem::exists(writable("0.png")));
    press(album);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"saveToAlbumWithFile " + writable("1.png")});
    PXSharers::pictureDidSave(1);
    // Three presses reached the shell and were answered success, failure, success, which makes 2.
    // No 2.png exists until another press.
    EXPECT_EQ(cakePicture(), 2);
    EXPECT_FALSE(std::filesystem::exists(writable("2.png")));
}

TEST_F(DisplayButtonsTest, AlbumWithoutAScreenshotAsksNothing) {
    UnionDisplayScene* d = ready();
    ASSERT_NE(d, nullptr);
    // Takes away the source of the copy, so the press must end before it writes a file, calls the
    // shell or raises the count.
    std::filesystem::remove(writable("screen.png"));
    press(shareButton(d, 2));
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_FALSE(std::filesystem::exists(writable("0.png")));
    EXPECT_EQ(cakePicture(), 0);
}

TEST_F(DisplayButtonsTest, HomeResetsTheChoicesStopsTheSoundsAndFadesToTheStartMenu) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    // These two are settings rather than drink choices. They are set to false here to show below
    // that the reset leaves them alone.
    shared->isMusicOn = false;
    shared->isFirstShow = false;
    shared->coffeeKind = 10003;
    shared->smoothieFlavour = 2;
    shared->creamFlavourIndex = 11;
    shared->iceStickIndex = 4;
    UnionDisplayScene* d = ready();
    ASSERT_NE(d, nullptr);
    press(d->getDrinkItem());
    down(Vec2(160, 100));
    // Read while the finger is still down, to recognise the stop of this very sound later.
    const unsigned sip = d->getDrinkSoundId();
    takeAudio();

    tap(centreOf(shareButton(d, 3)), 1); // a second finger: the first one is drinking
    const std::vector<std::string> heard = takeAudio();
    ASSERT_GE(heard.size(), 2u);
    // The sip has to stop before anything else is heard, the click included.
    EXPECT_EQ(heard[0], "audio stop id=" + std::to_string(sip));
    EXPECT_EQ(count(heard, "audio play main_button.wav"), 1);
    // These two go back to 6, not to 0 like the fields in the loop below; the cream flavour was
    // set to 11 above.
    EXPECT_EQ(shared->colaGlassIndex, 6);
    EXPECT_EQ(shared->creamFlavourIndex, 6);
    for (int value : {shared->creamContainerIndex, shared->coffeeKind, shared->coffeeTemperature,
                      shared->smoothieFlavour, shared->juiceGlassIndex, shared->smoothieCupIndex, shared->iceMouldIndex,
                      shared->iceStickIndex, shared->drinkKind})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(shared->drinkImage, nullptr);
    EXPECT_EQ(shared->juiceDrinkImage, nullptr);
    EXPECT_EQ(shared->smoothieDrinkImage, nullptr);
    EXPECT_FALSE(shared->isMusicOn);
    EXPECT_FALSE(shared->isFirstShow);

    frames(1);
    auto* fade = dynamic_cast<TransitionFade*>(Director::instance().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    // Slightly longer than the one-second fade, so the start menu's scene has replaced the
    // transition as the running one.
    seconds(1.1f);
    bool atStart = false;
    for (Node* n : Director::instance().getRunningScene()->getChildren())
        atStart = atStart || dynamic_cast<StartScene*>(n) != nullptr;
    EXPECT_TRUE(atStart);
    up(Vec2(160, 100));
}
