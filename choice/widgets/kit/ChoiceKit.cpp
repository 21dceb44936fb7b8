#include "choice/widgets/kit/ChoiceKit.h"

#include "shell/layout/RVUtilities.h"
#include "shell/navigation/SceneRegistry.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "shell/layout/DesignSize.h"

#include <cstdio>

using namespace eng;

namespace ChoiceKit {

std::string numbered(const char* format, int n) {
    char name[128];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

MenuItem* makeCell(const std::string& picture, int tag, MenuItem::Callback onPick, const char* frame,
                   const char* frameSelected) {
    auto* cell = MenuItemImage::create(frame, frameSelected, frameSelected, std::move(onPick));
    if (!cell) return nullptr;
    cell->setTag(tag);
    if (Sprite* content = Sprite::create(picture)) {
        Size s = cell->getContentSize();
        content->setPosition(s.width / 2, s.height / 2);
        cell->addChild(content, 1);
    }
    return cell;
}

Menu* makeChoiceButton(const std::string& label, Vec2 position, MenuItem::Callback onPress, const char* frame,
                       const char* frameSelected) {
    auto* item = MenuItemImage::create(frame, frameSelected, std::move(onPress));
    if (!item) return nullptr;
    item->setPosition(position);
    if (Sprite* text = Sprite::create(label)) {
        Size s = item->getContentSize();
        text->setPosition(s.width / 2, s.height / 2);
        item->addChild(text, 1);
    }
    Menu* menu = Menu::createWithItem(item);
    if (menu) menu->setPosition(0, 0);
    return menu;
}

void showPicture(Sprite* sprite, const std::string& file) {
    if (!sprite) return;
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) return;
    sprite->setTexture(texture);
    // Pictures of one family may differ in size: show the whole new one.
    sprite->setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void adopt(Node* node, Node* parent, int zOrder) {
    if (!node || !parent) return;
    RefPtr<Node> keep(node);
    if (node->getParent()) node->removeFromParentAndCleanup(true);
    parent->addChild(node, zOrder);
}

Scene* SceneExit::build(const std::string& name, const HandOver& handOver) {
    if (left_) return nullptr;
    Scene* next = SceneRegistry::build(name, handOver);
    if (next) left_ = true;
    return next;
}

bool ChoiceSceneLayers::make() {
    if (!button.make() || !content.make() || !top.make() || !navigation.make()) return false;
    RVUtilities::scaleLayerToLeftbottom(button.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftbottom(content.get(), kDesignSize);
    RVUtilities::scaleLayerToMiddleTop(top.get(), kDesignSize);
    RVUtilities::scaleLayerToLeftbottom(navigation.get(), kDesignSize);
    return true;
}

void ChoiceSceneLayers::handTo(Node* scene) {
    button.handTo(scene, 3);
    content.handTo(scene, 2);
    top.handTo(scene, 4);
    navigation.handTo(scene, 3);
}

} // namespace ChoiceKit
