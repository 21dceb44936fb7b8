/*
 * Builds the grid cells, big button and extra layers that choice scenes are put together from, and
 * swaps pictures and moves nodes for them. Packing ahead and cell building meet only in
 * PictureAtlas: packCellsAhead puts pictures in by name, and makeCell later looks the same names
 * up, reading files for what it does not find. The scene layers must be made before they are
 * handed to a scene.
 */
#include "choice/widgets/kit/ChoiceKit.h"

#include "choice/widgets/grid/RVScrollView.h"
#include "shell/layout/RVUtilities.h"
#include "shell/navigation/SceneRegistry.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"
#include "shell/layout/DesignSize.h"

#include <cstdio>
#include <deque>
#include <memory>

using namespace eng;

namespace ChoiceKit {

// The format must take exactly one int. The buffer holds 127 characters and the terminator, so a
// longer name is cut off, not overrun.
std::string numbered(const char* format, int n) {
    char name[128];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

namespace {

// From its packed frame when it has one: no file to read.
Sprite* cellPicture(const std::string& name) {
    if (SpriteFrame* frame = PictureAtlas::packedFrameFor(name)) return Sprite::createWithSpriteFrame(frame);
    return Sprite::create(name);
}

MenuItem* cellFrame(const char* frame, const char* frameSelected, MenuItem::Callback onPick) {
    // Both frames must be packed to take this path; if either is absent, both are loaded by file
    // name. The highlighted picture is created twice because the selected and disabled states each
    // need a node of their own.
    if (PictureAtlas::packedFrameFor(frame) && PictureAtlas::packedFrameFor(frameSelected))
        return MenuItemSprite::create(cellPicture(frame), cellPicture(frameSelected), cellPicture(frameSelected),
                                      std::move(onPick));
    return MenuItemImage::create(frame, frameSelected, frameSelected, std::move(onPick));
}

constexpr const char* kPackAheadKey = "choice.packCellsAhead";
// A grid every other frame: the page of one uploads in the frame between,
// not on top of the next one's packing.
constexpr float kPackAheadInterval = 2.0f / 60.0f;

} // namespace

// A count of 3 gives numbers 1, 2 and 3; zero or less gives an empty list.
std::vector<std::string> numberedList(const char* format, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(numbered(format, n));
    return names;
}

void packCellsAhead(Node* owner, std::vector<std::vector<std::string>> grids, const char* frame,
                    const char* frameSelected) {
    // An empty list has to stop here: front() below, and again in the scheduled call, needs at
    // least one grid.
    if (!owner || grids.empty()) return;
    // Every grid's own pictures: the cell frames and the close button.
    grids.front().insert(grids.front().begin(),
                         {frame, frameSelected, RVScrollView::kCloseNormal, RVScrollView::kCloseSelected});
    // Shared, so that every copy of the scheduled callback works off the same queue after this
    // function has returned.
    auto left = std::make_shared<std::deque<std::vector<std::string>>>(grids.begin(), grids.end());
    owner->schedule(
        [owner, left](float) {
            // One grid is packed per call, and the call that empties the queue ends the schedule:
            // with three grids that is the third call.
            PictureAtlas::pack(left->front());
            left->pop_front();
            if (left->empty()) owner->unschedule(kPackAheadKey);
        },
        kPackAheadKey, kPackAheadInterval);
}

MenuItem* makeCell(const std::string& picture, int tag, MenuItem::Callback onPick, const char* frame,
                   const char* frameSelected) {
    MenuItem* cell = cellFrame(frame, frameSelected, std::move(onPick));
    if (!cell) return nullptr;
    cell->setTag(tag);
    // A missing item picture still gives a cell that can be picked, showing only its frame.
    if (Sprite* content = cellPicture(picture)) {
        Size s = cell->getContentSize();
        content->setPosition(s.width / 2, s.height / 2);
        cell->addChild(content, 1);
    }
    return cell;
}

Menu* makeChoiceButton(const std::string& label, Vec2 position, MenuItem::Callback onPress, const char* frame,
                       const char* frameSelected) {
    auto* item = MenuItemImage::create(frame, frameSelected, [onPress = std::move(onPress)](MenuItem* pressed) {
        // Found: it stops calling.
        pressed->stopActionByTag(kBeckonTag);
        // Stopping the swell can leave the button at any size between 1 and 1.06, so its scale is
        // put back before the caller's callback runs.
        pressed->setScale(1);
        if (onPress) onPress(pressed);
    });
    if (!item) return nullptr;
    item->setPosition(position);
    // Until first pressed it swells gently, so the one thing to touch in an
    // empty room is seen at once.
    if (auto* beckon = RepeatForever::create(Sequence::create({
            EaseInOut::create(ScaleTo::create(kBeckonSeconds, kBeckonScale), 2),
            EaseInOut::create(ScaleTo::create(kBeckonSeconds, 1), 2),
        }))) {
        // The press handler finds the swell by this tag; without it the button would go on
        // beckoning after the press.
        beckon->setTag(kBeckonTag);
        item->runAction(beckon);
    }
    if (Sprite* text = Sprite::create(label)) {
        Size s = item->getContentSize();
        text->setPosition(s.width / 2, s.height / 2);
        item->addChild(text, 1);
    }
    Menu* menu = Menu::createWithItem(item);
    // With the menu at the origin, the item's position counts directly in the coordinates of the
    // layer that receives the menu.
    if (menu) menu->setPosition(0, 0);
    return menu;
}

void showPicture(Sprite* sprite, const std::string& file) {
    if (!sprite) return;
    // Loaded before the sprite is touched, so a failed load changes neither its texture nor its
    // rectangle.
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) return;
    sprite->setTexture(texture);
    // Pictures of one family may differ in size: show the whole new one.
    sprite->setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void adopt(Node* node, Node* parent, int zOrder) {
    if (!node || !parent) return;
    // The old parent may hold the last reference; without this one, removal could destroy the node
    // before addChild gets it.
    RefPtr<Node> keep(node);
    if (node->getParent()) node->removeFromParentAndCleanup(true);
    parent->addChild(node, zOrder);
}

Scene* SceneExit::build(const std::string& name, const HandOver& handOver) {
    if (left_) return nullptr;
    Scene* next = SceneRegistry::build(name, handOver);
    // Set only once a scene was really built, and not cleared again here, so one SceneExit serves
    // a single departure.
    if (next) left_ = true;
    return next;
}

bool ChoiceSceneLayers::make() {
    // Stops at the first layer that fails; scaling waits until all four exist.
    if (!button.make() || !content.make() || !top.make() || !navigation.make()) return false;
    RVUtilities::scaleLayerToLeftbottom(button.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftbottom(content.get(), kDesignSize);
    RVUtilities::scaleLayerToMiddleTop(top.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftbottom(navigation.get(), kDesignSize);
    return true;
}

// Buttons and navigation share z 3, so the order of these calls decides which lies on top:
// navigation, added later.
void ChoiceSceneLayers::handTo(Node* scene) {
    button.handTo(scene, 3);
    content.handTo(scene, 2);
    top.handTo(scene, 4);
    navigation.handTo(scene, 3);
}

} // namespace ChoiceKit
