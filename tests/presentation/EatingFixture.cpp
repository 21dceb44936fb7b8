/*
 * Makes the test food and starts a display on it, or launches a display through the registry. The
 * scene helpers return the running display from eating(), and the others turn points of the
 * picture's space into screen points or pixels, or press a button of the share row.
 */
#include "tests/presentation/EatingFixture.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "presentation/eating/CM_DisplayScene.h"
#include "presentation/eating/IM_DisplayScene.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/navigation/SceneRegistry.h"

using namespace eng;

namespace eating_test {
namespace {

// Null only if the target cannot be made; if the picture file is missing, the target comes back
// with nothing drawn on it.
RenderTexture* pictureOf(const char* file, Vec2 at) {
    RenderTexture* target = RenderTexture::create(320, 480);
    if (!target) return nullptr;
    target->setPosition(160, 240);
    if (Sprite* s = Sprite::create(file)) {
        s->setPosition(at);
        target->drawNode(s);
    }
    return target;
}

} // namespace

EatingDisplayScene* EatingDisplayTest::runOnTestFood(const std::string& scene) {
    if (scene == kIcePop) {
        Sprite* stick = Sprite::create("ice_maker_zl_gzt_gzt_1.png");
        // Anchored at its foot, the stick rises from the middle of the bottom edge.
        stick->setAnchorPoint(Vec2(0.5f, 0));
        stick->setPosition(160, 0);
        start(IM_DisplayScene::scene(RVBgLayer::layerWithFile("zl_bgt_bgt_2.png"), stick,
                                     pictureOf("ice_maker_zl_ice_ice_1.png", Vec2(160, 192))));
    } else {
        RenderTexture* spare = pictureOf("cm_zl_bjl_bjl_1.png", kScoop);
        start(CM_DisplayScene::scene(RVBgLayer::layerWithFile("cm_ui_bgt.jpg"),
                                     pictureOf("cm_zl_bjl_bjl_1.png", kScoop), spare));
    }
    return eating();
}

EatingDisplayScene* EatingDisplayTest::launchFood(const std::string& scene) {
    start(SceneRegistry::buildForLaunch(scene));
    return eating();
}

Vec2 EatingDisplayTest::onScreen(EatingDisplayScene* d, Vec2 inPicture) {
    return d->getPicture()->getParent()->convertToWorldSpace(inPicture);
}

int EatingDisplayTest::alphaAt(RenderTexture* picture, Vec2 at) {
    const Image pixels = picture->readPixels();
    // −1 lies outside 0 to 255, so a failed read cannot pass for a transparent pixel.
    if (pixels.empty()) return -1;
    // Two pixels a point, with rows counted from the top while y counts from the bottom. In a
    // picture 960 pixels high, (160, 120) is column 320, row 960 − 240 = 720. At y = 0 the row
    // would be one past the last, so y must be above 0.
    return pixels.pixel(static_cast<int>(2 * at.x), static_cast<int>(pixels.height - 2 * at.y))[3];
}

void EatingDisplayTest::pressShareRow(EatingDisplayScene* d, int button) {
    // at() throws if the menu has no such child.
    press(d->getShareMenu()->getChildren().at(button));
}

} // namespace eating_test
