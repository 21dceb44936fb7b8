/*
 * Builds the drawing layer and runs its tools. Initialisation stacks a background node lent by the
 * delegate, a canvas, and a tool bar with a see-through strip above it, and paints the earlier
 * doodle into the canvas. The tool, pen, colour, scale and stamp choices live in this layer's
 * fields; a menu gets a copy of what it needs, reports changes through selectors, and on closing
 * causes a new brush to be made from the fields. Leaving flattens the canvas into a picture, hands
 * it to the delegate with the background node, and then pops the scene, in that order.
 */
#include "draw/DrawScene.h"

#include "draw/DrawSceneDelegate.h"
#include "draw/canvas/Brush.h"
#include "draw/canvas/DrawPenCanvas.h"
#include "draw/menus/DrawStampsMenu.h"
#include "draw/resources/ResourcesLoader.h"
#include "draw/topbar/DrawTopBar.h"
#include "draw/topbar/DrawTopBarButton.h"
#include "draw/widgets/CPDropDownPopLayer.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "shell/bridge/PXJni.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace ZarvelDraw {

namespace {

// The light pen's centre line stays white whatever colour is picked; its main and shadow lines
// take the palette colour.
constexpr Color3B kCenterColor{255, 255, 255};

// Brings a stored index into the range of the colour tables: -1 becomes 0, and kColorCount becomes
// kColorCount - 1. It serves the plain and the double colours alike, so both tables need at least
// kColorCount entries.
int colorSlot(int index) { return std::clamp(index, 0, ResourcesLoader::kColorCount - 1); }

// Runs `action` on touch-up-inside of the button.
template <class Action>
void onTap(ControlButton* button, const void* target, Action&& action) {
    if (!button) return;
    // The action is copied into the handler, because the lambda passed by the caller is gone long
    // before the button is tapped.
    button->addTargetWithActionForControlEvents(
        target, [action](Control* sender, ControlEvent) { action(sender); }, ControlEvent::TouchUpInside);
}

} // namespace

// A layer that could not be built gives a null scene, so a caller should look at the result before
// pushing it.
Scene* DrawScene::scene(DrawSceneDelegate* delegate) {
    DrawScene* layer = create(delegate);
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    if (scene) scene->addChild(layer);
    return scene;
}

DrawScene* DrawScene::create(DrawSceneDelegate* delegate) {
    PXLoadingIndicator::showLoadingIndicator();
    // On success init has already hidden the indicator as its last step, which leaves just the
    // null case to deal with here.
    DrawScene* layer = createWithInit(new DrawScene(), [&](DrawScene* s) { return s->initWithDelegate(delegate); });
    // A studio that could not be built must not leave the spinner turning
    // over the display scene.
    if (!layer) PXLoadingIndicator::hideLoadingIndicator();
    return layer;
}

bool DrawScene::initWithDelegate(DrawSceneDelegate* delegate) {
    // Stored before init runs, since init asks the delegate for the background node and the
    // earlier doodle.
    drawDelegate_ = delegate;
    return init();
}

bool DrawScene::init() {
    if (!Layer::init()) return false;
    PXAD::showAD(true);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // A default record overwrites the header's field initialisers, so the pen type, colours and
    // pen scales of a new visit are those of DataControl.
    setDataControl(DrawPensMenu::DataControl());
    selectedButtonType_ = kPenTool;
    stampIndex_ = 0;
    eraserScale_ = kInitialEraserScale;
    popLayer_ = nullptr;

    preparePictures();

    const Size win = size();
    // Kept free for the banner but see-through: the display's picture goes
    // on under it as it does on the display.
    adStrip_ = LayerColor::create(Color4B{128, 128, 128, 0}, win.width, adStripHeight);
    if (!adStrip_) return false;
    adStrip_->setPosition(0, win.height - adStripHeight);
    addChild(adStrip_, 3);

    // The strip takes the top 50 points and the bar the 57 below it. In a window 768 high the
    // strip stands at y = 718 and the bar at y = 661.
    drawTopBar_ = DrawTopBar::create(win.width, topBarHeight);
    if (!drawTopBar_) return false;
    drawTopBar_->setContentSize(Size(win.width, topBarHeight));
    drawTopBar_->setAnchorPoint(Vec2(0, 0));
    drawTopBar_->setPosition(0, win.height - adStripHeight - topBarHeight);
    // Both loaders return at once while drawTopBar_ is null, so they come after it is made. They
    // also attach the taps of the pen and stamp buttons, which leaves back and eraser for the
    // lines below.
    loadTopbarPenButton();
    loadTopbarStampButton();
    onTap(drawTopBar_->getBackButton(), this, [this](Ref* s) { backButtonPressedCallback(s); });
    onTap(drawTopBar_->getEraserButton(), this, [this](Ref* s) { eraserButtonPressedCallback(s); });
    addChild(drawTopBar_, 3);

    loadBackground();

    // In a window 768 high the canvas is 711 high and centred at y = 355.5, so its bottom edge
    // meets the window's. Its top 50 points lie behind the tool bar, which has the higher z.
    const Size canvas = canvasSize(win);
    drawPenCanvas_ = DrawPenCanvas::create(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    if (!drawPenCanvas_) return false;
    drawPenCanvas_->setPosition(win.width / 2, (win.height - topBarHeight) / 2);
    Node* doodle = drawDelegate_ ? drawDelegate_->coverDoodleNode(this) : nullptr;
    if (doodle) {
        // Retained before it is taken off its parent, which may hold the last reference to it.
        setDoodleCoverNode(doodle);
        if (doodle->getParent()) doodle->removeFromParentAndCleanup(false);
    }
    // The doodle is a picture of the screen from its bottom-left corner.
    if (doodle) {
        const Size d = doodle->getContentSize();
        // The canvas must have its position by now, because the conversion depends on it. A doodle
        // 768 high is centred at y = 384; on a canvas 711 high that starts at the same corner, its
        // top 57 points fall outside.
        drawPenCanvas_->setStartNode(doodle, drawPenCanvas_->convertToNodeSpace(Vec2(d.width / 2, d.height / 2)));
    }
    addChild(drawPenCanvas_, 2);

    // Replaces the grey pencil the canvas gave itself, and needs drawPenCanvas_ to be set.
    loadBursh();
    // Leaving flattens the canvas: that target is made ahead while the child paints.
    const Size picture = pictureSize(win);
    pictureSpare_.keep(this, picture.width, picture.height, 1);
    noRunSpares_.forgoRunSpares(this);
    PXLoadingIndicator::hideLoadingIndicator();
    return true;
}

void DrawScene::preparePictures() {
    // Init calls this too, so a studio opened by a scene that prepared nothing still finds its
    // frames.
    for (const char* list : kFrameLists) SpriteFrameCache::instance().addSpriteFramesWithFile(list);
    // The menus' backdrops are decoded while the child paints: a menu's
    // first frame then finds its biggest picture uploaded already.
    TextureCache::instance().preload({DrawPensMenu::kBackground, DrawStampsMenu::kBackground});
}

// The tool bar's height is taken off, but not the strip's. Sizes are cut to whole points: a window
// 768.5 high leaves 711.5, which becomes 711.
Size DrawScene::canvasSize(Size win) { return Size(std::floor(win.width), std::floor(win.height - topBarHeight)); }

// Higher than the canvas by the tool bar, so that the saved doodle matches the screen point for
// point when it is put back.
Size DrawScene::pictureSize(Size win) { return Size(std::floor(win.width), std::floor(win.height)); }

DrawScene::~DrawScene() {
    // The canvas was registered in this layer's place, so it has to be taken out while the pointer
    // is still good; removing the children below may destroy it.
    if (drawPenCanvas_) TouchDispatcher::instance().removeDelegate(static_cast<StandardTouchDelegate*>(drawPenCanvas_));
    // The studio's own pictures go first, so that the purge below can free them.
    removeAllChildrenWithCleanup(true);
    drawPenCanvas_ = nullptr;
    drawTopBar_ = nullptr;
    // Setting null drops this layer's own hold on the two nodes. Without that, their textures
    // would still be in use when the caches are purged.
    setBackgroundNode(nullptr);
    setDoodleCoverNode(nullptr);
    // Frames go before textures, because a cached frame keeps its texture in use and
    // removeUnusedTextures would pass it over.
    auto& frames = SpriteFrameCache::instance();
    for (const char* list : kFrameLists) frames.removeSpriteFramesFromFile(list);
    frames.removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
}

void DrawScene::setBackgroundNode(Node* node) {
    if (node == backgroundNode_) return;
    // The new node is retained before the old one is released, in case the old one is what keeps
    // the new one alive.
    if (node) node->retain();
    if (backgroundNode_) backgroundNode_->release();
    backgroundNode_ = node;
}

// Keeps its node as setBackgroundNode does. It holds the lent doodle during the visit, until
// saveCanvas puts the new picture in its place.
void DrawScene::setDoodleCoverNode(Node* node) {
    if (node == doodleCoverNode_) return;
    if (node) node->retain();
    if (doodleCoverNode_) doodleCoverNode_->release();
    doodleCoverNode_ = node;
}

void DrawScene::registerWithTouchDispatcher() {
    if (drawPenCanvas_)
        TouchDispatcher::instance().addStandardDelegate(static_cast<StandardTouchDelegate*>(drawPenCanvas_), 0);
}

void DrawScene::unregisterWithTouchDispatcher() {
    if (drawPenCanvas_) TouchDispatcher::instance().removeDelegate(static_cast<StandardTouchDelegate*>(drawPenCanvas_));
}

// Packs the pen fields into the record that DrawPensMenu edits. A field added to the record has to
// be copied both here and in setDataControl, or the child's choice is lost when the menu closes.
DrawPensMenu::DataControl DrawScene::getDataControl() const {
    DrawPensMenu::DataControl d;
    d.penType = penType_;
    d.normalPenColorIndex = normalPenColorIndex_;
    d.lightPenColorIndex = lightPenColorIndex_;
    d.doubleColorPenColorIndex = doubleColorPenColorIndex_;
    d.chalkPenColorIndex = chalkPenColorIndex_;
    d.normalPenScale = normalPenScale_;
    d.lightPenScale = lightPenScale_;
    d.doubleColorPenScale = doubleColorPenScale_;
    d.chalkPenScale = chalkPenScale_;
    d.randomColorPenScale = randomColorPenScale_;
    return d;
}

// Takes the values unchecked. Bounds are applied when a brush is made: colorSlot clamps the colour
// indexes, and an unknown pen type falls back to the normal pen.
void DrawScene::setDataControl(const DrawPensMenu::DataControl& d) {
    penType_ = d.penType;
    normalPenColorIndex_ = d.normalPenColorIndex;
    lightPenColorIndex_ = d.lightPenColorIndex;
    doubleColorPenColorIndex_ = d.doubleColorPenColorIndex;
    chalkPenColorIndex_ = d.chalkPenColorIndex;
    normalPenScale_ = d.normalPenScale;
    lightPenScale_ = d.lightPenScale;
    doubleColorPenScale_ = d.doubleColorPenScale;
    chalkPenScale_ = d.chalkPenScale;
    randomColorPenScale_ = d.randomColorPenScale;
}

void DrawScene::loadBackground() {
    // Takes a node from an earlier call off the stage. If the delegate then returns the same node,
    // it has no parent any more and keeps its position and scale.
    if (backgroundNode_ && backgroundNode_->getParent()) backgroundNode_->removeFromParentAndCleanup(false);
    Node* node = drawDelegate_ ? drawDelegate_->backgroundNode(this) : nullptr;
    if (!node) return;
    // Our own reference must exist before the node is removed from its parent below, or the
    // removal could destroy it.
    setBackgroundNode(node);
    // Not cleaned up: what runs on the drink (bubbles) goes on here.
    // It stands where the display showed it, at the size it had there, so
    // the child paints over the drink where it was; a node of no parent is
    // in screen points already.
    if (Node* parent = node->getParent()) {
        // Both points are measured while the node still hangs on its parent. Their distance is the
        // size of one parent unit on the screen: under a parent drawn at half size it is 0.5, so a
        // node of scale 0.8 goes on at 0.4.
        const Vec2 at = parent->convertToWorldSpace(node->getPosition());
        const Vec2 unit = parent->convertToWorldSpace(node->getPosition() + Vec2(1, 0));
        node->removeFromParentAndCleanup(false);
        node->setPosition(convertToNodeSpace(at));
        node->setScale(node->getScale() * (unit - at).length());
    }
    addChild(node, 1);
}

// Makes a new brush on each call rather than changing the old one, because the canvas ignores a
// brush it already holds and builds its dab sprites just once from a new one. Any change to the
// settings reaches the canvas through here.
void DrawScene::loadBursh() {
    if (!drawPenCanvas_) return;
    ResourcesLoader* r = resources();
    const auto& colors = r->getUsedColors();
    Brush* brush = nullptr;
    switch (selectedButtonType_) {
    case kStampTool: {
        Stamp* stamp = Stamp::create();
        const auto& files = r->getStampFiles();
        // An index outside the list picks the nearest end: with 20 files, 20 becomes 19.
        stamp->setFileName(files[std::clamp(stampIndex_, 0, static_cast<int>(files.size()) - 1)]);
        stamp->setScale(1.0f);
        brush = stamp;
        break;
    }
    case kEraserTool: {
        Eraser* eraser = Eraser::create();
        eraser->setScale(eraserScale_);
        brush = eraser;
        break;
    }
    default:
        switch (penType_) {
        case 1: {
            LightPen* pen = LightPen::create();
            // Main and shadow share one colour; the canvas tells them apart by giving the shadow
            // its own picture and opacity.
            pen->setMainColor(colors[colorSlot(lightPenColorIndex_)]);
            pen->setShadowColor(colors[colorSlot(lightPenColorIndex_)]);
            pen->setCenterColor(kCenterColor);
            pen->setScale(lightPenScale_);
            brush = pen;
            break;
        }
        case 2: {
            DoubleColorPen* pen = DoubleColorPen::create();
            // The first colour of a pair goes to the wide outer line and the second to the narrow
            // line on top.
            const DoubleColor& pair = r->getDoubleColors()[colorSlot(doubleColorPenColorIndex_)];
            pen->setInsideColor(pair.second);
            pen->setOutsideColor(pair.first);
            pen->setScale(doubleColorPenScale_);
            brush = pen;
            break;
        }
        case 3: {
            ChalkPen* pen = ChalkPen::create();
            pen->setColor(colors[colorSlot(chalkPenColorIndex_)]);
            pen->setScale(chalkPenScale_);
            brush = pen;
            break;
        }
        case 4: {
            RandomColorPen* pen = RandomColorPen::create();
            pen->setScale(randomColorPenScale_);
            brush = pen;
            break;
        }
        // Pen type 0 lands here, and so does a value outside 1 to 4, so an unknown type still
        // paints.
        default: {
            NormalPen* pen = NormalPen::create();
            pen->setColor(colors[colorSlot(normalPenColorIndex_)]);
            pen->setScale(normalPenScale_);
            brush = pen;
            break;
        }
        }
    }
    // The canvas retains the brush; no pointer to it is kept here.
    drawPenCanvas_->setBrush(brush);
}

void DrawScene::loadTopbarPenButton() {
    if (!drawTopBar_) return;
    // The bar is told the tool, pen type and colour before the reload, so that the button is made
    // from the current choice. The tap is attached afterwards, to the button the bar holds by
    // then.
    drawTopBar_->setSelectedButtonType(selectedButtonType_);
    drawTopBar_->setPenTypeSelectedIndex(penType_);
    switch (penType_) {
    case 0: drawTopBar_->setPenColorSelectedIndex(normalPenColorIndex_); break;
    case 1: drawTopBar_->setPenColorSelectedIndex(lightPenColorIndex_); break;
    case 2: drawTopBar_->setPenColorSelectedIndex(doubleColorPenColorIndex_); break;
    case 3: drawTopBar_->setPenColorSelectedIndex(chalkPenColorIndex_); break;
    default: break; // the colour pen has no colour of its own
    }
    drawTopBar_->reloadPenButton();
    onTap(drawTopBar_->getPenButton(), this, [this](Ref* s) { penButtonPressedCallback(s); });
}

void DrawScene::loadTopbarStampButton() {
    if (!drawTopBar_) return;
    // Leaves the bar's selected tool alone: stampButtonPressedCallback has set it before the menu
    // can report a change.
    drawTopBar_->setStampSelectedIndex(stampIndex_);
    drawTopBar_->reloadStampButton();
    onTap(drawTopBar_->getStampButton(), this, [this](Ref* s) { stampButtonPressedCallback(s); });
}

void DrawScene::saveCanvas() {
    if (!drawPenCanvas_) return;
    const Size win = size();
    const Size flat = pictureSize(win);
    RenderTexture* picture = RenderTexture::create(flat.width, flat.height);
    // Without a picture doodleCoverNode_ keeps its old value, and the delegate gets back the
    // doodle this visit began with.
    if (!picture) return;
    // The canvas where it is on the screen: the picture is the screen.
    picture->beginWithClear(0, 0, 0, 0);
    picture->drawNode(drawPenCanvas_);
    picture->end();
    // The earlier doodle can be let go: init painted it into the canvas, so what is left of it is
    // in the new picture.
    setDoodleCoverNode(picture);
}

void DrawScene::openInPopLayer(Node* menu) {
    const Size win = size();
    CPDropDownPopLayer* pop = CPDropDownPopLayer::create(win.width, win.height);
    if (!pop) return;
    pop->setSubNode(menu);
    pop->setAnchorPoint(Vec2(0, 0));
    pop->setPosition(0, 0);
    addChild(pop, kPopLayerZ);
    pop->show(true);
    // While this is set, the pen and stamp buttons and the back key do nothing.
    // hidePopLayerCallback clears it once the pop layer reports that it will hide.
    popLayer_ = pop;
    pop->setWillHideTarget(this, cpSelector(&DrawScene::hidePopLayerCallback));
}

void DrawScene::hideParentPopLayer(Node* menu) {
    // Finds the pop layer through the menu's parent, not through popLayer_. A menu with no parent,
    // or another kind of parent, is left as it is.
    if (auto* pop = dynamic_cast<CPDropDownPopLayer*>(menu->getParent())) pop->hide(true, true);
}

void DrawScene::keyBackClicked() {
    if (popLayer_) return;
    backButtonPressedCallback(nullptr);
}

void DrawScene::backButtonPressedCallback(Ref*) {
    // Leaving twice in one frame would pop the display scene too.
    if (leaving_) return;
    leaving_ = true;
    // The order matters: saveCanvas sets the doodle node that the delegate is given, and the
    // delegate must take both nodes before popScene, which may destroy this layer and the
    // references it holds.
    saveCanvas();
    PXAD::showAD(false);
    if (drawDelegate_) drawDelegate_->didDoodleFinish(backgroundNode_, doodleCoverNode_);
    Director::instance().popScene();
}

void DrawScene::penButtonPressedCallback(Ref*) {
    if (popLayer_) return;
    // The bar shows the pen at once, but the canvas keeps its old brush until the menu closes and
    // loadBursh runs.
    drawTopBar_->setSelectedButtonType(kPenTool);
    selectedButtonType_ = kPenTool;
    DrawPensMenu* menu = DrawPensMenu::create();
    if (!menu) return;
    menu->setListener(this);
    menu->setCloseSelector(cpSelector(&DrawScene::pensMenuClosedCallback));
    menu->setPenStyleChangedSelector(cpSelector(&DrawScene::pensMenuPenStypeChangedCallback));
    menu->setDataControl(getDataControl());
    openInPopLayer(menu);
}

void DrawScene::stampButtonPressedCallback(Ref*) {
    if (popLayer_) return;
    drawTopBar_->setSelectedButtonType(kStampTool);
    selectedButtonType_ = kStampTool;
    DrawStampsMenu* menu = DrawStampsMenu::create();
    if (!menu) return;
    menu->setListener(this);
    menu->setCloseSelector(cpSelector(&DrawScene::stampsMenuClosedCallback));
    menu->setStampChangedSelector(cpSelector(&DrawScene::stampsMenuPenStypeChangedCallback));
    // The menu starts from the stored stamp; a new choice comes back through the changed selector.
    menu->setSelectedIndex(stampIndex_);
    openInPopLayer(menu);
}

void DrawScene::eraserButtonPressedCallback(Ref*) {
    drawTopBar_->setSelectedButtonType(kEraserTool);
    selectedButtonType_ = kEraserTool;
    // The eraser has no menu to wait for, so its scale is reset and its brush is made right away.
    eraserScale_ = kInitialEraserScale;
    loadBursh();
}

void DrawScene::pensMenuPenStypeChangedCallback(Ref* sender) {
    auto* menu = dynamic_cast<DrawPensMenu*>(sender);
    if (!menu) return;
    // Runs while the menu is still open: fields and bar follow the choice, and the brush waits for
    // the close.
    setDataControl(menu->getDataControl());
    loadTopbarPenButton();
}

void DrawScene::pensMenuClosedCallback(Ref* sender) {
    if (auto* menu = dynamic_cast<DrawPensMenu*>(sender)) {
        // The record is read once more before loadBursh, which builds the brush from these fields.
        setDataControl(menu->getDataControl());
        hideParentPopLayer(menu);
    }
    loadBursh();
}

void DrawScene::stampsMenuPenStypeChangedCallback(Ref* sender) {
    auto* menu = dynamic_cast<DrawStampsMenu*>(sender);
    if (!menu) return;
    stampIndex_ = menu->getSelectedIndex();
    loadTopbarStampButton();
}

void DrawScene::stampsMenuClosedCallback(Ref* sender) {
    // The index is not read here; stampsMenuPenStypeChangedCallback has to have stored it before
    // the brush is made below.
    if (auto* menu = dynamic_cast<DrawStampsMenu*>(sender)) hideParentPopLayer(menu);
    loadBursh();
}

void DrawScene::hidePopLayerCallback(Ref*) { popLayer_ = nullptr; }

} // namespace ZarvelDraw
