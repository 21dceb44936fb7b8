/*
 * Exercises the desktop shell the way the game does, through the PX wrappers, and checks what
 * comes out: announced lines, overlay children, copied files and the stored picture number. The
 * fixture points process-wide services at a temporary folder and a fresh overlay node, and each
 * test then installs its own shell. Album reports are queued, so their effect appears only after
 * the test runs the main loop queue.
 */
#include "backends/desktop/AdBanner.h"
#include "backends/desktop/BusySpinner.h"
#include "backends/desktop/DesktopShellBridge.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "shell/bridge/PXJni.h"
#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using desktop::DesktopShellBridge;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// A desktop shell with a captured announcement log, an overlay to draw
// into, and its own writable and pictures folders.
class DesktopShellTest : public ::testing::Test {
protected:
    // All of this is process-wide state, so it is set before a test installs its shell and undone
    // in TearDown.
    void SetUp() override {
        eng::FileUtils::instance().setWritablePath(temp / "writable");
        eng::SettingsStore::instance().reset();
        // Sends album copies into the temporary folder instead of the user's real pictures folder.
        setenv("XDG_PICTURES_DIR", (temp / "Pictures").c_str(), 1);
        overlay_ = eng::RefPtr<eng::Node>(eng::Node::create());
        eng::platform::setOverlay(overlay_.get());
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    // Order matters: the shell goes first so that it can queue nothing more, then the queue runs
    // while the log sink, overlay and settings of this test still exist. The sink must be cleared
    // before the fixture dies because its lambda holds this.
    void TearDown() override {
        bridge::installShell(nullptr);
        eng::MainLoopQueue::instance().runPending();
        eng::setLogSink({});
        eng::platform::setOverlay(nullptr);
        // A hook set by a test may refer to locals of the test body, which are already gone by
        // now.
        eng::platform::setScreenshotter({});
        overlay_.reset();
        eng::AutoreleasePool::instance().drain();
        unsetenv("XDG_PICTURES_DIR");
        eng::FileUtils::instance().setWritablePath("");
        eng::SettingsStore::instance().reset();
    }

    // The print callback holds this, so a shell built from it must not outlive the fixture;
    // TearDown uninstalls it in time. Each announcement becomes one entry in lines.
    DesktopShellBridge::Config config(bool headless = true) {
        DesktopShellBridge::Config c;
        c.headless = headless;
        c.drawAdFrame = true;
        c.print = [this](const std::string& line) { lines.push_back(line); };
        return c;
    }
    // Installs the shell so that the game's wrappers reach it.
    DesktopShellBridge& install(DesktopShellBridge::Config c) {
        auto shell = std::make_unique<DesktopShellBridge>(std::move(c));
        // Taken before ownership moves to installShell. Moving the unique_ptr does not move the
        // object, so the reference stays good until another shell is installed or TearDown removes
        // this one.
        DesktopShellBridge& ref = *shell;
        bridge::installShell(std::move(shell));
        return ref;
    }
    eng::Node* overlayChild(int tag) const { return overlay_->getChildByTag(tag); }
    static int cakePicture() { return eng::SettingsStore::instance().getIntegerForKey("CAKE_PICTURE", 0); }

    TempFolder temp;
    std::vector<std::string> lines, logged;

private:
    eng::RefPtr<eng::Node> overlay_;
};

// Fourteen calls give twelve lines: saveStartGameFlurryEvent and saveDrawEvent announce nothing.
// The whole vector is compared, so a changed order or an extra line fails too.
TEST_F(DesktopShellTest, EveryWrapperIsAnnouncedWithItsArguments) {
    install(config());
    // The space in the name shows that a path is announced as it is, without quoting or splitting.
    const std::string path = temp / "writable/screen shot.png";
    PXAD::loadAD();
    PXAD::showAD(true);
    PXAD::showAD(false);
    PXAD::setADPostionDown();
    PXAD::setADPostionUp();
    PXJni::showExitConfirmDlg();
    PXSharers::screenToTempFolder(path);
    PXSharers::saveToAlbumWithFile(path);
    PXSharers::shareByEmailWithFile(path);
    PXLoadingIndicator::showLoadingIndicator();
    PXLoadingIndicator::hideLoadingIndicator();
    PXSpread::loadChartBoost();
    PXSpread::saveStartGameFlurryEvent();
    PXSpread::saveDrawEvent();
    const std::vector<std::string> expected{
        "bridge loadAD",
        "bridge showAD 1",
        "bridge showAD 0",
        "bridge moveAdDown",
        "bridge moveAdTop",
        "bridge showExitConfirmDlg",
        "bridge saveScreenToTempFolder " + path,
        "bridge saveToAlbumWithFile " + path,
        "bridge shareByEmailWithFile " + path,
        "bridge showLoadingIndicator",
        "bridge hideLoadingIndicator",
        "bridge loadChartBoost",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(DesktopShellTest, BannerStripFollowsTheRequests) {
    DesktopShellBridge& shell = install(config());
    EXPECT_EQ(overlayChild(desktop::AdBanner::kOverlayTag), nullptr) << "nothing before loadAD";
    PXAD::showAD(true);
    EXPECT_EQ(overlayChild(desktop::AdBanner::kOverlayTag), nullptr) << "showing needs a loaded banner";

    // The strip appears on loading, with no further showAD call.
    PXAD::loadAD();
    EXPECT_NE(overlayChild(desktop::AdBanner::kOverlayTag), nullptr);
    PXAD::setADPostionDown();
    EXPECT_FALSE(shell.banner().isAtTop());
    PXAD::showAD(false);
    EXPECT_EQ(overlayChild(desktop::AdBanner::kOverlayTag), nullptr);
    // Moved while hidden: the new position must be remembered and used when the strip comes back.
    PXAD::setADPostionUp();
    PXAD::showAD(true);
    EXPECT_NE(overlayChild(desktop::AdBanner::kOverlayTag), nullptr);
    EXPECT_TRUE(shell.banner().isAtTop());
}

TEST_F(DesktopShellTest, WithoutTheAdFrameTheStateIsKeptButNothingDrawn) {
    auto c = config();
    c.drawAdFrame = false;
    DesktopShellBridge& shell = install(std::move(c));
    PXAD::loadAD();
    PXAD::setADPostionDown();
    // loadAD alone turns the shown state on; drawAdFrame decides only whether a node is put in the
    // overlay.
    EXPECT_TRUE(shell.banner().isShown());
    EXPECT_EQ(overlayChild(desktop::AdBanner::kOverlayTag), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"bridge loadAD", "bridge moveAdDown"}));
}

TEST_F(DesktopShellTest, BusySpinnerShowsOnceAndHides) {
    DesktopShellBridge& shell = install(config());
    PXLoadingIndicator::showLoadingIndicator();
    PXLoadingIndicator::showLoadingIndicator();
    EXPECT_TRUE(shell.spinner().isShown());
    int spinners = 0;
    // getChildByTag hands back a single node, so a duplicate would go unnoticed; counting the
    // siblings with the spinner's tag reveals it.
    for (eng::Node* child : overlayChild(desktop::BusySpinner::kOverlayTag)->getParent()->getChildren()) {
        spinners += child->getTag() == desktop::BusySpinner::kOverlayTag;
    }
    EXPECT_EQ(spinners, 1);
    // One hide undoes two shows: the requests are not counted.
    PXLoadingIndicator::hideLoadingIndicator();
    EXPECT_EQ(overlayChild(desktop::BusySpinner::kOverlayTag), nullptr);
}

TEST_F(DesktopShellTest, AlbumSaveCopiesThenReportsSuccessOnTheMainLoop) {
    install(config());
    const std::string picture = eng::FileUtils::instance().getWritablePath() + "0.png";
    writeFile(picture, "picture 0");

    // The copy is made during the call itself; only the report is deferred.
    PXSharers::saveToAlbumWithFile(picture);
    EXPECT_EQ(readFile(temp / "Pictures/Little Sips/0.png"), "picture 0");
    EXPECT_EQ(cakePicture(), 0) << "the report waits for the main loop";
    eng::MainLoopQueue::instance().runPending();
    EXPECT_EQ(cakePicture(), 1);

    // The same number again (an earlier save failed): the album keeps both.
    writeFile(picture, "picture 0, second try");
    PXSharers::saveToAlbumWithFile(picture);
    eng::MainLoopQueue::instance().runPending();
    // Agrees with the rule in PictureCounter::advance: 1 is stored and 0.png is the only picture
    // there, so max(1 + 1, 0 + 1) = 2.
    EXPECT_EQ(cakePicture(), 2);
    EXPECT_EQ(readFile(temp / "Pictures/Little Sips/0.png"), "picture 0");
    EXPECT_EQ(readFile(temp / "Pictures/Little Sips/0-1.png"), "picture 0, second try");
}

TEST_F(DesktopShellTest, FailedAlbumCopyReportsFailure) {
    install(config());
    // Starting from 4 rather than 0 makes both a wrong advance and a wrong reset visible.
    eng::SettingsStore::instance().setIntegerForKey("CAKE_PICTURE", 4);
    PXSharers::saveToAlbumWithFile(temp / "writable/4.png"); // never written
    // A failure is queued just like a success. The assertion stops the test here if no report is
    // waiting.
    ASSERT_EQ(eng::MainLoopQueue::instance().pending(), 1u);
    eng::MainLoopQueue::instance().runPending();
    EXPECT_EQ(cakePicture(), 4);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), ">>>>>>pictureDidSave"), 1) << "the failure is still reported";
}

TEST_F(DesktopShellTest, ExitDialogStaysWithoutAWindow) {
    for (bool headless : {true, false}) {
        // The second round replaces the shell of the first, so both settings are tried in one
        // test.
        install(config(headless));
        PXJni::showExitConfirmDlg();
        EXPECT_FALSE(eng::platform::quitRequested()) << "headless=" << headless;
    }
}

TEST_F(DesktopShellTest, ScreenshotGoesThroughTheRunnersHook) {
    std::vector<std::string> asked;
    eng::platform::setScreenshotter([&](const std::string& path, std::function<void(bool)> done) {
        asked.push_back(path);
        if (done) done(false); // a failed write is only logged
    });
    // The default config is headless, so this also shows that screenshots are still requested in
    // that mode.
    install(config());
    PXSharers::screenToTempFolder(temp / "writable/screen.png");
    EXPECT_EQ(asked, std::vector<std::string>{temp / "writable/screen.png"});
}

// A stand-in for xdg-email that writes each argument it got on a line.
class FakeMailProgram {
public:
    explicit FakeMailProgram(const TempFolder& temp) : program_(temp / "fake-mail"), out_(temp / "mail-args") {
        // One line per argument makes the boundaries visible: a path split at its spaces would
        // fill several lines.
        writeFile(program_, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out_ + "'\n");
        // The script can be started as a program only with its execute bit set.
        chmod(program_.c_str(), 0755);
    }
    const std::string& program() const { return program_; }
    const std::string& output() const { return out_; }

private:
    std::string program_, out_;
};

TEST_F(DesktopShellTest, MailStartsTheComposerWithThePathAsOneArgument) {
    FakeMailProgram fake(temp);
    // Not headless, since a headless shell announces the mail without starting a program.
    auto c = config(false);
    c.mailProgram = fake.program();
    DesktopShellBridge& shell = install(std::move(c));
    // Nothing in the path is interpreted: no shell ever sees it.
    const std::string path = temp / "it's a \"mail\"; $(touch pwned) `x` *.png";
    PXSharers::shareByEmailWithFile(path);
    // The composer is a separate process; without waiting, the output might be read before it is
    // written.
    shell.mail().waitForChildren();
    // Exactly two arguments: the option and the whole path, with quotes, spaces and the star
    // unchanged.
    EXPECT_EQ(readFile(fake.output()), "--attach\n" + path + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopShellTest, MailIsOnlyAnnouncedWhenHeadless) {
    FakeMailProgram fake(temp);
    auto c = config(true);
    c.mailProgram = fake.program();
    DesktopShellBridge& shell = install(std::move(c));
    PXSharers::shareByEmailWithFile(temp / "writable/screen.png");
    // Waiting first makes the missing output conclusive: a composer started by mistake would have
    // finished writing by now.
    shell.mail().waitForChildren();
    EXPECT_FALSE(std::filesystem::exists(fake.output()));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(DesktopShellTest, MissingMailProgramIsSurvived) {
    auto c = config(false);
    c.mailProgram = temp / "no-such-program";
    DesktopShellBridge& shell = install(std::move(c));
    // The direct launch reports failure and prints nothing, so the single line counted below comes
    // from the wrapper call after it.
    EXPECT_FALSE(shell.mail().launch(temp / "writable/screen.png"));
    PXSharers::shareByEmailWithFile(temp / "writable/screen.png");
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
