/*
 * Runs a decoration scene from a description: tool buttons open a grid, a picked cell becomes a
 * movable decoration or a new background, and next hands the result on. init makes the layers and
 * fills them, and assemble then puts them into the scene. Each ornament slot has a layer, a
 * decoration that can still move and a render target that older ones are stamped into. Stamping
 * happens before a list opens, before a new decoration is added, on undo and on leaving. Button
 * and cell tags carry the category and item number from press to handler.
 */
#include "decoration/family/OrnamentSceneBase.h"

#include "choice/widgets/grid/RVScrollView.h"
#include "choice/widgets/kit/ChoiceKit.h"
#include "decoration/family/OrnamentBackdrop.h"
#include "engine/base/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/Chains.h"
#include "shell/scene/SceneKit.h"

#include <algorithm>

using namespace eng;
using SceneKit::at;

namespace {
const Size kBox(OrnamentSceneBase::kBoxWidth, OrnamentSceneBase::kBoxHeight);
// Negative, since y grows upwards from the box's foot.
constexpr float kStripDrop = -40; // the strip hangs this far below the box
} // namespace

OrnamentSceneBase::OrnamentSceneBase(OrnamentSceneMember member) : member_(std::move(member)) {}

// Expects a layer whose init has run, as the held layers are made there. Where two share a z, the
// one added later is in front: mainLayer_ over the scene layer at 1, the buttons over the tool
// menu at 2. If either argument is null, the scene comes back unchanged.
Scene* OrnamentSceneBase::assemble(Scene* scene, OrnamentSceneBase* layer) {
    if (!scene || !layer) return scene;
    if (layer->member_.sceneBackground)
        if (RVBgLayer* bg = RVBgLayer::layerWithFile(layer->member_.sceneBackground)) scene->addChild(bg, 0);
    scene->addChild(layer, 1);
    layer->mainLayer_.handTo(scene, 1);
    layer->toolMenuLayer_.handTo(scene, 2);
    layer->buttonLayer_.handTo(scene, 2);
    layer->advertLayer_.handTo(scene, 3);
    layer->topLayer_.handTo(scene, 4);
    return scene;
}

bool OrnamentSceneBase::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    setTouchEnabled(true);
    cellTagBase = member_.cellTagUnit;
    // All five layers must exist before loadingUIContentController scales and fills them.
    if (!advertLayer_.make() || !toolMenuLayer_.make() || !mainLayer_.make() || !buttonLayer_.make() ||
        !topLayer_.make())
        return false;
    loadingUIContentController();
    initRenderTextureLayer();
    return true;
}

// Queues one list of thumbnails per category, numbered 1 to its cellCount, to be packed while the
// player has not yet opened a grid.
void OrnamentSceneBase::onEnter() {
    RVKeyPadScence::onEnter();
    std::vector<std::vector<std::string>> grids;
    for (const OrnamentCategory& c : member_.categories)
        grids.push_back(ChoiceKit::numberedList(c.listIconFormat, c.cellCount));
    ChoiceKit::packCellsAhead(this, std::move(grids));
}

// buildDrink is overridden by some scenes. The call reaches the override because it comes from
// init, after construction, and not from the base constructor.
void OrnamentSceneBase::loadingUIContentController() {
    RVUtilities::scaleLayerToLeftbottom(this, kBox);
    RVUtilities::scaleLayerToLeftTop(advertLayer_.get(), kBox);
    RVUtilities::scaleLayerToLeftTop(toolMenuLayer_.get(), kBox);
    RVUtilities::scaleLayerToLeftbottom(mainLayer_.get(), kBox);
    RVUtilities::scaleLayerToLeftbottom(buttonLayer_.get(), kBox);
    RVUtilities::scaleLayerToLeftTop(topLayer_.get(), kBox);
    RVUtilities::addAdvert(advertLayer_.get());
    if (member_.backgroundStrip)
        if (Sprite* strip = Sprite::create(member_.backgroundStrip)) {
            // Centred on the box, its foot below the box's; stretched to the
            // window's right edge where the box is narrower than the window.
            strip->setAnchorPoint(Vec2(0, 0));
            strip->setPosition(0.5f * (kBoxWidth - strip->getContentSize().width), kStripDrop);
            addChild(strip, 0);
            // Comes after addChild, because the strip's width in the window is measured through
            // its parent.
            OrnamentBackdrop::spanWindowWidth(strip);
        }

    std::vector<const char*> icons;
    for (const OrnamentCategory& c : member_.categories) icons.push_back(c.toolIcon);
    createTopToolMenuItems(icons);
    buildDrink();
    buildButtons();
}

void OrnamentSceneBase::createTopToolMenuItems(const std::vector<const char*>& icons, Node* parent) {
    std::vector<MenuItem*> items;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* item = MenuItemImage::create("slx_kdt.png", "slx_kdtx.png",
                                           [this](MenuItem* s) { selectToolMenuItemMenuCallFunc(s); });
        if (!item) continue;
        // The tag keeps the icon's place in the list even when an earlier button could not be
        // made, so it still leads to the right category. With a base of 100, the third icon gets
        // 102, which selectToolMenuItemMenuCallFunc turns back into category 3.
        item->setTag(member_.toolTagBase + static_cast<int>(i));
        if (Sprite* icon = Sprite::create(icons[i])) {
            const Size s = item->getContentSize();
            icon->setPosition(s.width / 2, s.height / 2);
            item->addChild(icon, 1);
        }
        items.push_back(item);
    }
    toolMenu = Menu::createWithItems(items);
    if (!toolMenu) return;
    toolMenu->setPosition(at(0.5f, 0.8f));
    (parent ? parent : toolMenuLayer_.get())->addChild(toolMenu);
    if (items.empty()) return;
    // Equal gaps between the buttons and at both ends; they share one frame.
    const float n = static_cast<float>(items.size());
    // Four buttons 60 wide in a box of 320 leave 80 points for five gaps, 16 each. An empty list
    // has returned above, as back() needs an item.
    toolMenu->alignItemsHorizontallyWithPadding((kBoxWidth - n * items.back()->getContentSize().width) / (n + 1));
}

// The order fixes the slot numbers: slot 0 at z 2 lies between the drink and the glass front, slot
// 1 at z 4 before both. Category targets and fillHandOver count on this, so an override has to add
// its slots in the same order.
void OrnamentSceneBase::buildDrink() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    Layer* main = mainLayer_.get();
    beverageContainer = member_.drinkFrom ? shared->*member_.drinkFrom : nullptr;
    if (beverageContainer) {
        beverageContainer->setPosition(at(member_.drinkAt.x, member_.drinkAt.y));
        // The drink may still hang in the scene that made it; adopt keeps it alive while it
        // changes parent.
        ChoiceKit::adopt(beverageContainer, main, 1);
        if (member_.startBubbles)
            if (auto* glass = dynamic_cast<BeverageContainerSprite*>(beverageContainer))
                glass->startBubbleFloatAction();
    }
    addOrnamentSlot(main, 2);
    // A glass never picked shows the first one.
    const int front = member_.frontIndex ? std::max(1, shared->*member_.frontIndex) : 1;
    glassFront = Sprite::create(ChoiceKit::numbered(member_.frontFormat, front));
    if (glassFront) {
        glassFront->setPosition(at(member_.drinkAt.x, member_.drinkAt.y));
        main->addChild(glassFront, 3);
    }
    addOrnamentSlot(main, 4);
}

void OrnamentSceneBase::buildButtons(Node* parent) {
    if (!parent) parent = buttonLayer_.get();
    if (Menu* next = SceneKit::nextButton(
            at(member_.nextAt.x, member_.nextAt.y), [this](MenuItem* s) { swapToNextScene(s); }, &nextItem))
        parent->addChild(next);
    undoMenu = SceneKit::imageButton("ui_button_undo.png", "ui_button_undo.png", at(member_.undoAt.x, member_.undoAt.y),
                                     [this](MenuItem* s) { unDoToClearRenderTexture(s); });
    // Hidden until there is something to undo; showUndo turns it on and off.
    if (undoMenu) {
        undoMenu->setVisible(false);
        parent->addChild(undoMenu);
    }
}

// Returns the new slot's index. A slot is stored even when its layer could not be made, so the
// numbers of later slots do not shift. Add slots while the scene is being built: other methods
// hold references into slots_, which a push_back can invalidate.
int OrnamentSceneBase::addOrnamentSlot(Node* parent, int zOrder) {
    OrnamentSlot slot;
    slot.layer = Layer::create();
    if (slot.layer && parent) parent->addChild(slot.layer, zOrder);
    slots_.push_back(slot);
    return static_cast<int>(slots_.size()) - 1;
}

// Each layer's target is made when the first decoration is stamped into it
// (targetOf): a layer left bare costs no texture, and the scene's build no
// 1.5 ms a target.
void OrnamentSceneBase::initRenderTextureLayer() {}

// Returns null when the slot has no layer or the target cannot be made; in the second case the
// next call tries again. The target is the size of the box and centred on it, so a decoration is
// stamped where it stood.
RenderTexture* OrnamentSceneBase::targetOf(OrnamentSlot& slot) {
    if (slot.target || !slot.layer) return slot.target;
    slot.target = RenderTexture::create(kBoxWidth, kBoxHeight);
    if (!slot.target) return nullptr;
    slot.target->setPosition(at(0.5f, 0.5f));
    // Stays hidden until changedExtraDessertRenderTexture has drawn into it.
    slot.target->setVisible(false);
    placeTarget(slot, slot.target);
    return slot.target;
}

void OrnamentSceneBase::placeTarget(OrnamentSlot& slot, RenderTexture* target) {
    // Movable decorations use z 1 too. Those added after the target are drawn in front of the
    // stamped ones.
    slot.layer->addChild(target, 1, kRenderTextureTag);
}

KWTouchableSprite* OrnamentSceneBase::getPendingOrnament() const {
    for (const OrnamentSlot& slot : slots_)
        if (slot.pending) return slot.pending;
    return nullptr;
}

// Numbers start at 1; anything outside the table gives null, so a tag that fits no category is
// dropped by the callers.
const OrnamentCategory* OrnamentSceneBase::category(int number) const {
    if (number < 1 || number > static_cast<int>(member_.categories.size())) return nullptr;
    return &member_.categories[number - 1];
}

void OrnamentSceneBase::play(OrnamentClick click) {
    if (click == OrnamentClick::Main) SceneKit::playMainButton();
    else SceneKit::playSubButton();
}

void OrnamentSceneBase::showUndo(bool on) {
    if (undoMenu) undoMenu->setVisible(on);
}

void OrnamentSceneBase::selectToolMenuItemMenuCallFunc(MenuItem* sender) {
    if (!sender) return;
    const OrnamentCategory* c = category(sender->getTag() - member_.toolTagBase + 1);
    if (!c) return;
    play(member_.toolClick);
    if (member_.undoShownOnToolPress) showUndo(true);
    cellCount = c->cellCount;
    cellsPerRow = 4;
    cellSize = Size(80, 80);
    cellIconFormat = c->listIconFormat;
    // Number times unit, to which each cell adds its own number. With a unit of 1000, cell 12 of
    // tool 3 is tagged 3012. The cells read this and cellIconFormat as they are made, so both must
    // be set before the list opens.
    cellTagBase = member_.cellTagUnit * (sender->getTag() - member_.toolTagBase + 1);
    // Before the list opens: closing it without a pick must not leave the
    // last decoration movable.
    changedExtraDessertRenderTexture();
    RVScrollView::showPopupScrollViewWithDelegate(this);
}

MenuItem* OrnamentSceneBase::itemInScrollViewAtIndex(RVScrollView*, int index) {
    // The grid counts from 0 and the pictures from 1: index 11 shows picture 12.
    return ChoiceKit::makeCell(ChoiceKit::numbered(cellIconFormat.c_str(), index + 1), cellTagBase + index + 1,
                               [this](MenuItem* s) { selectCellInScrollItemMenuCallFunc(s); });
}

void OrnamentSceneBase::selectCellInScrollItemMenuCallFunc(MenuItem* sender) {
    if (!sender) return;
    play(member_.cellClick);
    RVScrollView::removePopScrollView();
    showUndo(true);
    // Undoes the tag: 3012 with a unit of 1000 gives category 3 and item 12. This holds while a
    // category has fewer cells than the unit.
    const int number = sender->getTag() / member_.cellTagUnit;
    const int n = sender->getTag() - member_.cellTagUnit * number;
    const OrnamentCategory* c = category(number);
    if (!c) return;
    selectedCategory = number;
    // A background replaces a picture and a member item is left to pickMemberItem; neither makes a
    // decoration here. A slot target goes on below.
    switch (c->target.kind) {
    case OrnamentTarget::Background: changeMainLayerBG(n); return;
    case OrnamentTarget::Member: pickMemberItem(number, n); return;
    case OrnamentTarget::Slot: break;
    }
    if (c->target.slot < 0 || c->target.slot >= static_cast<int>(slots_.size())) return;
    OrnamentSlot& slot = slots_[c->target.slot];
    if (!slot.layer) return;
    // Only the newest decoration can move.
    changedExtraDessertRenderTexture();
    KWTouchableSprite* ornament =
        KWTouchableSprite::spriteWithFileName(ChoiceKit::numbered(c->placedFormat, n).c_str());
    // With a missing picture nothing becomes movable, and the previous decoration is already
    // stamped.
    if (!ornament) return;
    ornament->setPosition(at(c->target.start.x, c->target.start.y));
    ornament->setDelegate(this);
    slot.layer->addChild(ornament, 1);
    slot.pending = ornament;
}

// Turns movable decorations into pixels. Each is drawn into its slot's target before it leaves the
// tree, then its pointer is cleared, so a second call in a row does nothing. When no target can be
// made, the decoration is removed without being drawn.
void OrnamentSceneBase::changedExtraDessertRenderTexture() {
    for (OrnamentSlot& slot : slots_) {
        if (!slot.pending) continue;
        if (RenderTexture* target = targetOf(slot)) {
            target->drawNode(slot.pending);
            target->setVisible(true);
        }
        slot.pending->removeFromParentAndCleanup(true);
        slot.pending = nullptr;
    }
}

// The background must be inside mainLayer_ before didCreateBackgroundLayer runs, because the strip
// is placed by comparing the scales of the two. At z 0 it lies behind the drink.
RVBgLayer* OrnamentSceneBase::createBackgroundLayer(const std::string& file) {
    RVBgLayer* bg = RVBgLayer::layerWithFile(file);
    if (!bg) return nullptr;
    Layer* main = mainLayer_.get();
    OrnamentBackdrop::coverWindow(bg, main);
    main->addChild(bg, 0);
    backgroundLayer = bg;
    didCreateBackgroundLayer(bg);
    return bg;
}

void OrnamentSceneBase::didCreateBackgroundLayer(RVBgLayer* background) { addBackgroundStrip(background); }

void OrnamentSceneBase::addBackgroundStrip(RVBgLayer* background) {
    if (!member_.backgroundStrip || !background) return;
    // One strip a background, however often undo comes back to it.
    if (background->getChildByTag(kBackgroundStripTag)) return;
    Sprite* strip = Sprite::create(member_.backgroundStrip);
    if (!strip) return;
    strip->setAnchorPoint(Vec2(0, 0));
    // The background cancels the box's scale, so the strip is given it back here and lands where a
    // child of the box would be.
    OrnamentBackdrop::placeAtBoxPoint(strip, background, mainLayer_.get(), 0, kStripDrop);
    background->addChild(strip, 0, kBackgroundStripTag);
    OrnamentBackdrop::spanWindowWidth(strip);
}

void OrnamentSceneBase::addBackgroundOverlay() {
    if (!member_.backgroundOverlay || backgroundOverlay) return;
    backgroundOverlay = RVBgLayer::layerWithFile(member_.backgroundOverlay);
    if (!backgroundOverlay) return;
    OrnamentBackdrop::coverWindow(backgroundOverlay, mainLayer_.get());
    // Same z-order as the background, added after it: in front.
    mainLayer_.get()->addChild(backgroundOverlay, 0);
}

// Numbers outside 1 to kLastBackground are ignored. An existing layer just gets another picture,
// so its place and strip stay. The file pattern is fixed here; the category's placedFormat is not
// read for backgrounds.
void OrnamentSceneBase::changeMainLayerBG(int n) {
    if (n <= 0 || n > kLastBackground) return;
    const std::string file = ChoiceKit::numbered("zl_bgt_bgt_%d.png", n);
    if (backgroundLayer) backgroundLayer->setBackground(file);
    else createBackgroundLayer(file);
    addBackgroundOverlay();
}

// Without a default picture, background 1 stands in and the overlay stays. With one, the overlay
// is removed and its pointer cleared, so the next background pick lays a new one.
void OrnamentSceneBase::restoreDefaultBackground() {
    if (!member_.defaultBackground) {
        changeMainLayerBG(1);
        return;
    }
    // A background that is null or no longer under mainLayer_ is replaced by a new layer instead
    // of being changed.
    if (backgroundLayer && backgroundLayer->getParent() == mainLayer_.get()) {
        backgroundLayer->setBackground(member_.defaultBackground);
        addBackgroundStrip(backgroundLayer);
    } else {
        createBackgroundLayer(member_.defaultBackground);
    }
    if (backgroundOverlay) {
        backgroundOverlay->removeFromParentAndCleanup(true);
        backgroundOverlay = nullptr;
    }
}

void OrnamentSceneBase::unDoToClearRenderTexture(MenuItem*) {
    SceneKit::playSubButton();
    // Stamps the movable decoration first, so that clearing the targets wipes it along with the
    // older ones.
    changedExtraDessertRenderTexture();
    for (OrnamentSlot& slot : slots_)
        if (slot.target) slot.target->clear(0, 0, 0, 0);
    restoreDefaultBackground();
    showUndo(false);
}

// Slot 0 goes on as the lower layer and slot 1 as the upper; a scene with fewer slots leaves the
// rest unset.
void OrnamentSceneBase::fillHandOver(HandOver& handOver) {
    handOver.background = backgroundLayer;
    if (slots_.size() > 0) handOver.lower = slots_[0].layer;
    if (slots_.size() > 1) handOver.upper = slots_[1].layer;
}

void OrnamentSceneBase::swapToNextScene(MenuItem*) {
    // A second press (or one in the same frame) would hand the same layers
    // to a second scene and take them from the first.
    if (exit_.hasLeft()) return;
    SceneKit::playSubButton();
    // The cast gives null for a missing drink or one of another type, and the stop is then
    // skipped.
    if (member_.stopBubbles)
        if (auto* glass = dynamic_cast<BeverageContainerSprite*>(beverageContainer)) glass->stopAllBubbleFloatAction();
    // Without a drink this stores null, replacing whatever the shared field held.
    if (member_.drinkTo) GameSharedService::getGameInstance()->*member_.drinkTo = beverageContainer;
    changedExtraDessertRenderTexture();

    if (backgroundLayer && backgroundOverlay) {
        // The overlay travels inside the background it decorates.
        RefPtr<Node> keep(backgroundOverlay);
        backgroundOverlay->removeFromParentAndCleanup(true);
        backgroundOverlay->setAnchorPoint(Vec2(0, 0));
        // The background already cancels the box's scale. With the box at 0.8 both had 1.25, and
        // an overlay keeping its own inside the background would be enlarged twice.
        backgroundOverlay->setScale(1);
        backgroundOverlay->setPosition(Vec2(0, 0));
        backgroundLayer->addChild(backgroundOverlay);
    } else if (!backgroundLayer) {
        // The next scene is handed a background even if the player never picked one.
        createBackgroundLayer(member_.defaultBackground ? member_.defaultBackground
                                                        : ChoiceKit::numbered("zl_bgt_bgt_%d.png", 1));
    }
    // Runs after stamping and the background work but before the layers are collected, so it can
    // still change what fillHandOver passes on.
    prepareHandOver();

    HandOver handOver;
    fillHandOver(handOver);
    // Until the chain's next scene exists the player stays here.
    if (Scene* next = exit_.build(Chains::next(member_.sceneName), handOver))
        SceneKit::slideInFromRight(next, member_.nextSeconds);
}
