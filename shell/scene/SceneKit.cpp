/*
 * Builds one-item picture menus and starts timed scene changes. The two navigation buttons only
 * fill in file names and leave the rest to imageButton. The slide and fade helpers wrap the next
 * scene in a transition and do nothing for null, so a caller may pass the result of a failed scene
 * build and stay where it is.
 */
#include "shell/scene/SceneKit.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/render/TransitionFade.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace SceneKit {

eng::Menu* imageButton(const std::string& normal, const std::string& selected, eng::Vec2 position, Callback onPress,
                       eng::MenuItem** itemOut) {
    auto* item = eng::MenuItemImage::create(normal, selected, std::move(onPress));
    if (!item) return nullptr;
    item->setPosition(position);
    auto* menu = eng::Menu::createWithItem(item);
    if (!menu) return nullptr;
    // With the menu at the origin, the item's own position is the one the caller asked for.
    menu->setPosition(0, 0);
    // Written only on success: after a null return the caller's pointer keeps its earlier value.
    if (itemOut) *itemOut = item;
    return menu;
}

eng::Menu* nextButton(eng::Vec2 position, Callback onPress, eng::MenuItem** itemOut) {
    return imageButton("ui_button_next.png", "ui_button_nexta.png", position, std::move(onPress), itemOut);
}

eng::Menu* backButton(eng::Vec2 position, Callback onPress, eng::MenuItem** itemOut) {
    return imageButton("ui_button_back.png", "ui_button_backa.png", position, std::move(onPress), itemOut);
}

void playSubButton() { eng::AudioEngine::instance().playEffect("sub_button.wav"); }
void playMainButton() { eng::AudioEngine::instance().playEffect("main_button.wav"); }

void slideInFromRight(eng::Scene* next, float seconds) {
    if (next) eng::Director::instance().replaceScene(eng::TransitionSlideInR::create(seconds, next));
}

void slideInFromLeft(eng::Scene* next, float seconds) {
    if (next) eng::Director::instance().replaceScene(eng::TransitionSlideInL::create(seconds, next));
}

void fadeTo(eng::Scene* next, float seconds) {
    if (next) eng::Director::instance().replaceScene(eng::TransitionFade::create(seconds, next));
}

} // namespace SceneKit
