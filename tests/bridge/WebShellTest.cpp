/*
 * Checks the web shell against a fake page that records each request instead of showing anything.
 * Calls go in through the PX wrappers; the tests then compare the announced lines, the requests
 * the page received and the stored picture number. That number changes only once the queued report
 * runs, so tests that look at it call runPending first.
 */
#include "backends/web/WebShellBridge.h"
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

using testing_support::TempFolder;
using testing_support::writeFile;
using web::WebShellBridge;

namespace {

// Records what the shell asks of the page; a download succeeds while
// downloadsWork says so.
struct FakePage : web::WebPage {
    std::vector<std::string> asked;
    bool downloadsWork = true;
    void askToLeave() override { asked.push_back("leave?"); }
    bool offerDownload(const std::string& path, const std::string& name) override {
        // Recorded before the result is returned, so a refused download still shows up in asked.
        asked.push_back("download " + path + " as " + name);
        return downloadsWork;
    }
    void offerMail(const std::string& path, const std::string& name) override {
        asked.push_back("mail " + path + " as " + name);
    }
};

class WebShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setWritablePath(temp / "writable");
        eng::SettingsStore::instance().reset();
        overlay_ = eng::RefPtr<eng::Node>(eng::Node::create());
        eng::platform::setOverlay(overlay_.get());
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    // The shell is removed before the queue runs, and the queue before the log sink, overlay and
    // settings are reset, so a leftover report still acts on this test's state and not on the next
    // one's.
    void TearDown() override {
        bridge::installShell(nullptr);
        eng::MainLoopQueue::instance().runPending();
        eng::setLogSink({});
        eng::platform::setOverlay(nullptr);
        overlay_.reset();
        eng::AutoreleasePool::instance().drain();
        eng::FileUtils::instance().setWritablePath("");
        eng::SettingsStore::instance().reset();
    }
    void install(bool headless) {
        WebShellBridge::Config c;
        c.headless = headless;
        c.print = [this](const std::string& line) { lines.push_back(line); };
        // The shell works on the fixture's own page, which therefore has to outlive it; TearDown
        // uninstalls the shell before the members are destroyed.
        bridge::installShell(std::make_unique<WebShellBridge>(std::move(c), page));
    }
    // The content is just the text "png", not an image: these tests need a file that exists, not
    // one that can be decoded.
    std::string picture(const std::string& name) {
        const std::string path = eng::FileUtils::instance().getWritablePath() + name;
        writeFile(path, "png");
        return path;
    }
    static int cakePicture() { return eng::SettingsStore::instance().getIntegerForKey("CAKE_PICTURE", 0); }

    TempFolder temp;
    FakePage page;
    std::vector<std::string> lines, logged;

private:
    eng::RefPtr<eng::Node> overlay_;
};

} // namespace

// The page offers the picture; the report comes later, on the main loop,
// and only a picture that could be offered advances the picture number.
TEST_F(WebShellTest, AlbumOffersTheDownloadThenReportsOnTheMainLoop) {
    install(false);
    const std::string path = picture("0.png");
    PXSharers::saveToAlbumWithFile(path);
    EXPECT_EQ(lines, std::vector<std::string>{"bridge saveToAlbumWithFile " + path});
    EXPECT_EQ(page.asked, std::vector<std::string>{"download " + path + " as little-sips-0.png"});
    EXPECT_EQ(cakePicture(), 0);
    eng::MainLoopQueue::instance().runPending();
    EXPECT_EQ(cakePicture(), 1);

    // The file is still there and only the page refuses, so the number staying at 1 is due to the
    // failed download. The log count of 2 shows that success and failure are both reported.
    page.downloadsWork = false;
    PXSharers::saveToAlbumWithFile(path);
    eng::MainLoopQueue::instance().runPending();
    EXPECT_EQ(cakePicture(), 1);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), ">>>>>>pictureDidSave"), 2);
}

// A scripted run asks the page nothing: no prompt, no download, no mail
// panel; the album still reports whether the picture is there.
TEST_F(WebShellTest, HeadlessAsksThePageNothing) {
    install(true);
    const std::string path = picture("0.png");
    PXJni::showExitConfirmDlg();
    PXSharers::shareByEmailWithFile(path);
    PXSharers::saveToAlbumWithFile(path);
    // Of the two saves only 0.png exists, so the number must end at 1; it would be 2 if the absent
    // file counted as saved.
    PXSharers::saveToAlbumWithFile(temp / "writable/9.png"); // never written
    eng::MainLoopQueue::instance().runPending();
    EXPECT_TRUE(page.asked.empty());
    EXPECT_EQ(cakePicture(), 1);
    EXPECT_FALSE(eng::platform::quitRequested());
    EXPECT_EQ(lines, (std::vector<std::string>{"bridge showExitConfirmDlg", "bridge shareByEmailWithFile " + path,
                                               "bridge saveToAlbumWithFile " + path,
                                               "bridge saveToAlbumWithFile " + temp / "writable/9.png"}));
}

TEST_F(WebShellTest, ExitAndMailGoToThePageInAPlayedGame) {
    install(false);
    // A number other than 0 shows that the offered name is taken from the file and not from the
    // stored counter, which is still 0 here.
    const std::string path = picture("2.png");
    PXJni::showExitConfirmDlg();
    PXSharers::shareByEmailWithFile(path);
    EXPECT_EQ(page.asked, (std::vector<std::string>{"leave?", "mail " + path + " as little-sips-2.png"}));
    EXPECT_FALSE(eng::platform::quitRequested()) << "the prompt only asks";
}

// Needs no fixture: downloadName is called without a shell and works on the text of the path
// alone.
TEST(WebShellNames, DownloadNameIsThePicturesOwnName) {
    EXPECT_EQ(WebShellBridge::downloadName("/writable/12.png"), "little-sips-12.png");
    EXPECT_EQ(WebShellBridge::downloadName("5.png"), "little-sips-5.png");
    // A path ending in a slash has no file name, so a fixed fallback takes its place.
    EXPECT_EQ(WebShellBridge::downloadName("/writable/"), "little-sips-picture.png");
}
