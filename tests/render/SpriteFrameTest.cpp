// Frame lists (Apple XML plists) and sprites showing their frames.
#include "GLFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Problems.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace eng::test {
namespace {

// The arguments go in as they are, without XML escaping, so a name must not contain < or &. Rects
// are "{{x,y},{w,h}}" in atlas pixels counted from the top left; for a rotated entry w and h are
// those of the upright picture, not of the region it fills in the atlas.
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& offset, bool rotated,
                       const std::string& source) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + source + "</string></dict>";
}

// The frames argument is a run of frameEntry texts joined by +, and the order of joining is the
// order in the list. The size is fixed at {32,16} to agree with atlasImage(), so a test with
// another picture would need its own value here. The texture name is looked up beside the list:
// "atlas.png" in frames/atlas.plist means frames/atlas.png.
std::string frameList(const std::string& frames, const std::string& texture) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
           texture + "</string><key>size</key><string>{32,16}</string></dict></dict></plist>";
}

// Atlas 32 x 16 pixels. Left 16 x 16: "plain" frame, red top half, blue
// bottom half. Right 16 x 8 at (16, 0): "turned", a 8 x 16 picture (red top,
// blue bottom) stored 90 degrees clockwise, so its top is the region's
// right side.
Image atlasImage() {
    Image img = solidImage(32, 16, {0, 0, 0, 0});
    auto set = [&](int x, int y, Color4B c) {
        // Four bytes a pixel, rows from the top down: (16, 0), where the turned picture starts, is
        // at byte 64.
        std::uint8_t* p = &img.pixels[(y * 32 + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) set(x, y, y < 8 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255});
    // Turning clockwise carries the top edge to the right, so the upright picture's red upper 8
    // rows become columns 24 to 31 here.
    for (int y = 0; y < 8; ++y)
        for (int x = 16; x < 32; ++x) set(x, y, x >= 24 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255});
    return img;
}

// Each test starts with the three frames of frames/atlas.plist in the one shared cache and takes
// them out afterwards. A test that removes the list itself has to add it again before it ends.
class FrameLists : public ::testing::Test {
protected:
    void SetUp() override {
        writePng("frames/atlas.png", atlasImage());
        // "trimmed" uses the same pixels as "plain" but claims a 24 x 24 source, so the two differ
        // only in how a sprite places them.
        writeBytes("frames/atlas.plist",
                   frameList(frameEntry("plain.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
                                 frameEntry("turned.png", "{{16,0},{8,16}}", "{0,0}", true, "{8,16}") +
                                 frameEntry("trimmed.png", "{{0,0},{16,16}}", "{4,-2}", false, "{24,24}"),
                             "atlas.png"));
        // A fatal failure here makes googletest skip the test body, so the tests may rely on the
        // frames being there.
        ASSERT_TRUE(cache().addSpriteFramesWithFile("frames/atlas.plist"));
    }
    void TearDown() override { cache().removeSpriteFramesFromFile("frames/atlas.plist"); }
    static SpriteFrameCache& cache() { return SpriteFrameCache::instance(); }

    // Draws the sprite in the middle of a clear target of w x h points, moving it there for good.
    // With w and h equal to the sprite's content size it fills the target exactly, so target
    // points are picture points, with y upwards. Where nothing is drawn, alpha stays 0.
    static Image render(Sprite* s, float w, float h) {
        RenderTexture* rt = RenderTexture::create(w, h);
        rt->clear(0, 0, 0, 0);
        s->setPosition(Vec2(w / 2, h / 2));
        rt->drawNode(s);
        return rt->readPixels();
    }
};

TEST_F(FrameLists, FrameGeometryIsInPoints) {
    SpriteFrame* f = cache().spriteFrameByName("trimmed.png");
    ASSERT_TRUE(f);
    // The list is in pixels and there are two to a point: 16 x 16 becomes 8 x 8, the offset {4,-2}
    // becomes (2, -1) and the source 24 becomes 12.
    EXPECT_EQ(f->getRect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(f->getOffset(), Vec2(2, -1));
    EXPECT_EQ(f->getOriginalSize(), Size(12, 12));
    EXPECT_TRUE(cache().spriteFrameByName("turned.png")->isRotated());
    // The size is that of the upright picture, 4 x 8 points, although its region in the atlas is 8
    // wide and 4 high.
    EXPECT_EQ(cache().spriteFrameByName("turned.png")->getRect().size, Size(4, 8));
}

TEST_F(FrameLists, PlainFrameIsUpright) {
    Sprite* s = Sprite::createWithSpriteFrameName("plain.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->shownImageName(), "plain.png");
    const Image img = render(s, 8, 8);
    // The frame is 8 points high, so red covers y from 4 to 8 and blue from 0 to 4; the samples at
    // 6 and 2 are in the middle of each half.
    EXPECT_TRUE(near(pixelAt(img, 4, 6), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 4, 2), {0, 0, 255, 255}, 0));
}

TEST_F(FrameLists, RotatedFrameIsTurnedBack) {
    Sprite* s = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getContentSize(), Size(4, 8));
    const Image img = render(s, 4, 8);
    EXPECT_TRUE(near(pixelAt(img, 2, 7), {255, 0, 0, 255}, 0)) << "top";
    EXPECT_TRUE(near(pixelAt(img, 2, 1), {0, 0, 255, 255}, 0)) << "bottom";
}

TEST_F(FrameLists, RotatedFrameFlippedVertically) {
    Sprite* s = Sprite::createWithSpriteFrameName("turned.png");
    // The flip has to follow the upright picture's vertical axis. The stored region changes colour
    // only along its x, so flipping it along its own y would leave red on top.
    s->setFlipY(true);
    const Image img = render(s, 4, 8);
    EXPECT_TRUE(near(pixelAt(img, 2, 7), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 2, 1), {255, 0, 0, 255}, 0));
}

TEST_F(FrameLists, TrimmedFrameSitsAtItsOffset) {
    Sprite* s = Sprite::createWithSpriteFrameName("trimmed.png");
    EXPECT_EQ(s->getContentSize(), Size(12, 12));
    // (12 - 8) / 2 + offset (2, -1)
    EXPECT_EQ(s->getOffsetPosition(), Vec2(4, 1));
    // The stored 8 x 8 rect now covers x from 4 to 12 and y from 1 to 9. The samples at 3.5 and
    // 4.5 lie on either side of its left edge, and y = 0.5 is just under its lower one.
    const Image img = render(s, 12, 12);
    EXPECT_EQ(pixelAt(img, 3.5f, 5).a, 0) << "left of the stored rect";
    EXPECT_EQ(pixelAt(img, 4.5f, 5).a, 255);
    EXPECT_EQ(pixelAt(img, 6, 0.5f).a, 0) << "below the stored rect";
    // Half a point below the rect's top edge at y = 9, so in the red half.
    EXPECT_EQ(pixelAt(img, 6, 8.5f).r, 255);
}

TEST_F(FrameLists, ChangeFrameInPlace) {
    Sprite* s = Sprite::createWithSpriteFrameName("plain.png");
    s->setPosition(Vec2(3, 4));
    ASSERT_TRUE(s->setSpriteFrame("turned.png"));
    EXPECT_EQ(s->getContentSize(), Size(4, 8));
    // The content size has changed from 8 x 8 to 4 x 8, but the position must not move with it.
    EXPECT_EQ(s->getPosition(), Vec2(3, 4));
    EXPECT_EQ(s->shownImageName(), "turned.png");
    EXPECT_TRUE(s->isFrameDisplayed(cache().spriteFrameByName("turned.png")));
    // An unknown name is refused and leaves the sprite showing what it showed before.
    EXPECT_FALSE(s->setSpriteFrame("unknown.png"));
    EXPECT_EQ(s->shownImageName(), "turned.png");
}

TEST_F(FrameLists, RemoveListAndPurgeUnused) {
    Sprite* holder = Sprite::createWithSpriteFrameName("plain.png");
    // Without this reference the drain below would delete the sprite, and nothing would be using
    // "plain.png" any more.
    holder->retain();
    AutoreleasePool::instance().drain(); // as the director does after each frame
    cache().removeUnusedSpriteFrames();
    EXPECT_EQ(cache().spriteFrameByName("turned.png"), nullptr);
    EXPECT_NE(cache().spriteFrameByName("plain.png"), nullptr) << "still shown by a sprite";
    // The list lost frames, so adding it again brings them back.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("frames/atlas.plist"));
    EXPECT_NE(cache().spriteFrameByName("turned.png"), nullptr);
    // Unlike the purge, this takes a frame out of the cache even while a sprite shows it.
    cache().removeSpriteFramesFromFile("frames/atlas.plist");
    EXPECT_EQ(cache().spriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(holder->shownImageName(), "plain.png") << "a sprite keeps the frame it shows";
    holder->release();
    // Puts back what SetUp() loaded, so TearDown() finds the list in the cache.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("frames/atlas.plist"));
}

TEST(FrameListInput, RemovingAListLeavesNamesOthersHaveTakenOver) {
    writePng("owners/atlas.png", atlasImage());
    writeBytes("owners/a.plist", frameList(frameEntry("shared.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
                                               frameEntry("only-a.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
                                               frameEntry("taken.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"),
                                           "atlas.png"));
    writeBytes("owners/b.plist",
               frameList(frameEntry("shared.png", "{{16,0},{8,16}}", "{0,0}", true, "{8,16}"), "atlas.png"));
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("owners/a.plist"));
    // The later list wins a shared name: "shared.png" is now b's rotated frame, no longer a's.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("owners/b.plist"));
    SpriteFrame* fromB = cache.spriteFrameByName("shared.png");
    ASSERT_NE(fromB, nullptr);
    SpriteFrame* own = SpriteFrame::create(fromB->getTexture(), Rect(0, 0, 2, 2), false, Vec2(), Size(2, 2));
    // Replaces a's "taken.png" with a frame that came from no list.
    cache.addSpriteFrame(own, "taken.png");

    // Of the three names a brought, only "only-a.png" is still its own. The checks compare
    // pointers, so a frame rebuilt under the same name would not pass.
    cache.removeSpriteFramesFromFile("owners/a.plist");
    EXPECT_EQ(cache.spriteFrameByName("only-a.png"), nullptr);
    EXPECT_EQ(cache.spriteFrameByName("shared.png"), fromB);
    EXPECT_EQ(cache.spriteFrameByName("taken.png"), own);

    cache.removeSpriteFramesFromFile("owners/b.plist");
    // Removing b does not bring back the frame a once had under this name.
    EXPECT_EQ(cache.spriteFrameByName("shared.png"), nullptr);
    EXPECT_EQ(cache.spriteFrameByName("taken.png"), own);
    // No list owns this frame, so it has to be removed by name or it would stay in the shared
    // cache for later tests.
    cache.removeSpriteFrameByName("taken.png");
}

TEST(FrameListInput, BadListsAddNothing) {
    writePng("bad/atlas.png", atlasImage());
    // A valid entry, so in the cases that use it the fault lies elsewhere in the list, and finding
    // "good.png" afterwards would mean a refused list had still added frames. The truncated case
    // keeps 80 characters, which end inside the first frame's key, right after "<key>good".
    const std::string good = frameEntry("good.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}");
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"not-xml", "this is not xml <<<"},
        {"truncated", frameList(good, "atlas.png").substr(0, 80)},
        {"no-frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"missing-texture", frameList(good, "missing.png")},
        {"texture-outside", frameList(good, "../../etc/passwd")},
        {"no-texture-name", "<plist><dict><key>frames</key><dict>" + good + "</dict></dict></plist>"},
    };
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    // The cache is shared by the whole process and may already hold frames, so the test compares
    // counts instead of expecting zero.
    const std::size_t before = cache.count();
    for (const Case& c : cases) {
        const std::string file = std::string("bad/") + c.name + ".plist";
        writeBytes(file, c.text);
        EXPECT_FALSE(cache.addSpriteFramesWithFile(file)) << c.name;
    }
    EXPECT_FALSE(cache.addSpriteFramesWithFile("bad/never-written.plist"));
    EXPECT_EQ(cache.count(), before);
    EXPECT_EQ(cache.spriteFrameByName("good.png"), nullptr);
}

// However often a scene asks for a broken list, it is named once, with
// what is wrong with it.
TEST(FrameListInput, BrokenListsAreNamedOnceWithTheReason) {
    writePng("named/atlas.png", atlasImage());
    const std::string good = frameEntry("good.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}");
    // Starts at x = 24 and is 16 wide, so it ends at 40 in a picture 32 wide.
    const std::string bad = frameEntry("bad.png", "{{24,0},{16,16}}", "{0,0}", false, "{16,16}");
    writeBytes("named/garbage.plist", "\xff\xfe not xml");
    writeBytes("named/no-picture.plist", frameList(good, "missing.png"));
    writeBytes("named/partly.plist", frameList(good + bad, "atlas.png"));
    std::vector<std::string> lines;
    // The sink writes to a local vector by reference, so it must be unset before this test
    // returns.
    setProblemSink([&](const std::string& line) { lines.push_back(line); });
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    // Nine requests, all refused, but the reports expected below come from the first round alone.
    // The missing picture gives two lines, one for itself and one for the list that needs it.
    for (int frame = 0; frame < 3; ++frame)
        for (const char* list : {"named/gone.plist", "named/garbage.plist", "named/no-picture.plist"})
            EXPECT_FALSE(cache.addSpriteFramesWithFile(list)) << list;
    // One sound frame is enough for the list to be accepted; the damaged one is only reported.
    EXPECT_TRUE(cache.addSpriteFramesWithFile("named/partly.plist"));
    setProblemSink({});
    cache.removeSpriteFramesFromFile("named/partly.plist");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "frame list named/gone.plist: missing",
                         "frame list named/garbage.plist: not a frame list (no frames dictionary)",
                         "picture named/missing.png: missing",
                         "frame list named/no-picture.plist: its picture named/missing.png cannot be loaded",
                         "frame list named/partly.plist: 1 of 2 frames are damaged or outside the picture, left out",
                     }));
}

TEST(FrameListInput, MalformedEntriesAreSkipped) {
    writePng("skip/atlas.png", atlasImage());
    // Each bad entry fails in its own way. "turned-outside" would fit unrotated (20 + 8 = 28), but
    // turned it takes 16 pixels across and ends at 36, past 32. A nan makes every ordered
    // comparison false, so a plain "too large" test would let it through. 1e300 and 1e39 exceed
    // what a float can hold, while 3e38 and -20000 are finite floats, so checking for infinity
    // alone would not stop them.
    writeBytes("skip/atlas.plist",
               frameList(frameEntry("ok.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
                             frameEntry("words.png", "{{a,b},{c,d}}", "{0,0}", false, "{16,16}") +
                             frameEntry("short.png", "{{0,0},{16}}", "{0,0}", false, "{16,16}") +
                             frameEntry("empty.png", "{{0,0},{0,16}}", "{0,0}", false, "{16,16}") +
                             frameEntry("outside.png", "{{24,0},{16,16}}", "{0,0}", false, "{16,16}") +
                             frameEntry("turned-outside.png", "{{20,0},{8,16}}", "{0,0}", true, "{8,16}") +
                             frameEntry("nan.png", "{{0,0},{nan,16}}", "{0,0}", false, "{16,16}") +
                             frameEntry("huge-rect.png", "{{0,0},{1e300,16}}", "{0,0}", false, "{16,16}") +
                             frameEntry("huge-offset.png", "{{0,0},{16,16}}", "{1e300,0}", false, "{16,16}") +
                             frameEntry("far-offset.png", "{{0,0},{16,16}}", "{0,-20000}", false, "{16,16}") +
                             frameEntry("huge-source.png", "{{0,0},{16,16}}", "{0,0}", false, "{1e39,1e39}") +
                             frameEntry("float-max-source.png", "{{0,0},{16,16}}", "{0,0}", false, "{3e38,16}") +
                             "<key>not-a-dict.png</key><string>x</string>",
                         "atlas.png"));
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    // Twelve of the thirteen entries are unusable, yet adding the list succeeds because of
    // "ok.png".
    ASSERT_TRUE(cache.addSpriteFramesWithFile("skip/atlas.plist"));
    EXPECT_NE(cache.spriteFrameByName("ok.png"), nullptr);
    for (const char* name :
         {"words.png", "short.png", "empty.png", "outside.png", "turned-outside.png", "nan.png", "huge-rect.png",
          "huge-offset.png", "far-offset.png", "huge-source.png", "float-max-source.png", "not-a-dict.png"})
        EXPECT_EQ(cache.spriteFrameByName(name), nullptr) << name;
    cache.removeSpriteFramesFromFile("skip/atlas.plist");
}

} // namespace
} // namespace eng::test
