// The stamps as pixels: a headless GL context draws the decorations into
// the render targets for real.
#include "tests/decoration/DecorationFixture.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Renderer.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"

#include <memory>

using namespace eng;

namespace {

// One context and renderer serve the whole suite, held in statics because the suite's setup and
// teardown have no test object. When no context can be made, renderer_ stays null and SetUp skips
// each test before the base fixture is set up.
class StampPixelsTest : public decoration_test::DecorationTest {
protected:
    static void SetUpTestSuite() {
        // 640 x 960 is twice the 320 x 480 design size, so a design point covers two pixels each
        // way.
        context_ = createHeadlessGLContext(640, 960);
        if (!context_) return;
        renderer_ = Renderer::create();
        renderer_->setFramebufferSize(context_->drawableSize());
        attachRendererToDirector(renderer_.get());
    }
    static void TearDownTestSuite() {
        // The director is detached first so that it is not left with a renderer already destroyed;
        // the renderer goes before the context its GL objects live in.
        attachRendererToDirector(nullptr);
        renderer_.reset();
        context_.reset();
    }
    void SetUp() override {
        if (!renderer_) GTEST_SKIP() << "no headless GLES2 context";
        DecorationTest::SetUp();
    }
    // Alpha of the target's picture at a design point of its layer; a layer
    // with nothing stamped yet has no target, and shows nothing.
    static int alphaAt(RenderTexture* target, Vec2 p) {
        if (!target) return 0;
        const Image img = target->readPixels();
        // A failed read gives -1, which meets neither an expected 0 nor an expected 255.
        if (img.empty()) return -1;
        const int x = static_cast<int>(p.x * img.width / 320), y = static_cast<int>(p.y * img.height / 480);
        // Rows run from the top while p.y runs up, so the row is flipped; the 3 picks alpha from
        // four bytes. In a 640 x 960 picture (160, 288) gives x 320, y 576 and row 383. p has to
        // lie inside the box, below 320 and 480, or the index leaves the picture.
        return img.pixels[((img.height - 1 - y) * img.width + x) * 4 + 3];
    }

    static std::unique_ptr<GLContext> context_;
    static std::unique_ptr<Renderer> renderer_;
};

std::unique_ptr<GLContext> StampPixelsTest::context_;
std::unique_ptr<Renderer> StampPixelsTest::renderer_;

} // namespace

TEST_F(StampPixelsTest, AStampStaysWhereTheDecorationWasDraggedUntilUndo) {
    run(SceneRegistry::buildForLaunch("CA_OrnamentColaScene"));
    OrnamentSceneBase* layer = decoration();
    ASSERT_NE(layer, nullptr);
    const auto& slots = layer->getOrnamentSlots();
    const Vec2 start(160, 288);
    pressTool(layer, 1);
    pick(20001);
    ASSERT_NE(slots[0].pending, nullptr);
    const Size cream = slots[0].pending->getContentSize();
    // Far enough that the two places do not overlap.
    const Vec2 way(cream.width + 10, -(cream.height + 10));
    // The finger starts at (40, 60), away from the decoration at (160, 288), and only its movement
    // counts: the decoration shifts by way and ends at start + way.
    gesture({Vec2(40, 60), Vec2(40, 60) + way * 0.5f, Vec2(40, 60) + way});
    EXPECT_EQ(alphaAt(slots[0].target, start + way), 0); // nothing stamped yet

    pressTool(layer, 2);
    EXPECT_EQ(alphaAt(slots[0].target, start + way), 255);
    EXPECT_EQ(alphaAt(slots[0].target, start), 0);
    EXPECT_EQ(alphaAt(slots[1].target, start + way), 0);

    // The next one at its start: both stamps are there.
    pick(30001);
    // Pressing the tool stamps the second decoration; the last one, which goes to the other slot,
    // is stamped by the direct call without a tool press.
    pressTool(layer, 3);
    pick(40001);
    layer->changedExtraDessertRenderTexture();
    EXPECT_EQ(alphaAt(slots[0].target, start + way), 255);
    EXPECT_EQ(alphaAt(slots[0].target, start), 255);
    EXPECT_EQ(alphaAt(slots[1].target, Vec2(160, 240)), 255);

    layer->unDoToClearRenderTexture(nullptr);
    EXPECT_EQ(alphaAt(slots[0].target, start + way), 0);
    EXPECT_EQ(alphaAt(slots[0].target, start), 0);
    EXPECT_EQ(alphaAt(slots[1].target, Vec2(160, 240)), 0);
    Director::instance().end();
    GameSharedService::getGameInstance()->resetForNewDrink();
}

TEST_F(StampPixelsTest, EveryListIsPackedWhileTheSceneComesInAndItsCellsShowThePackedPictures) {
    run(SceneRegistry::buildForLaunch("CA_OrnamentColaScene"));
    OrnamentSceneBase* layer = decoration();
    ASSERT_NE(layer, nullptr);
    const auto& categories = layer->getMember().categories;
    // With four lists this would run nine frames: two for each list and one to spare.
    frames(2 * static_cast<int>(categories.size()) + 1); // a list every other frame
    for (const OrnamentCategory& c : categories)
        for (int n : {1, c.cellCount}) {
            const std::string name = ChoiceKit::numbered(c.listIconFormat, n);
            EXPECT_NE(PictureAtlas::packedFrameFor(name), nullptr) << name;
        }
    for (const char* frame : {ChoiceKit::kCellFrame, ChoiceKit::kCellFrameSelected})
        EXPECT_NE(PictureAtlas::packedFrameFor(frame), nullptr) << frame;

    // Every cell of an open list shows its picture from the page packed ahead.
    pressTool(layer, 1); // the second list
    const auto cells = choice_test::cellsOf(choice_test::viewOf(openList()));
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(categories[1].cellCount));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells count from 0 and pictures from 1, so cell 0 shows picture 1.
        const std::string name = ChoiceKit::numbered(categories[1].listIconFormat, static_cast<int>(i) + 1);
        SCOPED_TRACE(name);
        const Sprite* picture = nullptr;
        for (Node* child : cells[i]->getChildren())
            if (child->shownImageName() == name) picture = dynamic_cast<const Sprite*>(child);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getTexture(), PictureAtlas::packedFrameFor(name)->getTexture());
        // The cache must hold no texture under the picture's own name, which would mean the file
        // had been loaded singly besides its place on the page.
        EXPECT_EQ(TextureCache::instance().textureForKey(name), nullptr);
    }
    Director::instance().end();
    GameSharedService::getGameInstance()->resetForNewDrink();
}
