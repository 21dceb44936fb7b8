#pragma once

#include "choice/widgets/kit/ChoiceKit.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

#include <string>

namespace eng {
class Menu;
class MenuItem;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
} // namespace eng

// The hub: the logo, six drink buttons, the music switch and the last three
// saved pictures. The first visit after launch plays a short opening.
class StartScene : public RVKeyPadScence {
public:
    static eng::Scene* scene();
    static StartScene* create();
    bool init() override;

    void showItem();
    void selectKindGame(eng::MenuItem* sender);
    void musicItemClick(eng::MenuItem* sender);
    void touchPicture(eng::MenuItem* sender);
    void closeImagePicture(eng::MenuItem* sender);
    void disappearWindowItem();
    static std::string setPictureName(int n);

    static constexpr int kPictureTagBase = 8000;
    static constexpr int kEnlargedPictureTag = 5000;
    // The enlarged picture: its share of the window (fitting both sides),
    // its tilt in degrees and the dimming of the menu under it (0-255).
    static constexpr float kEnlargedShare = 0.76f;
    static constexpr float kEnlargedTilt = -2.5f;
    static constexpr int kEnlargedDim = 96;

    // A drink whose scenes are still coming: its button breathes between 1
    // and kComingScale, swaying kComingSway degrees either way; a failed
    // fetch's message stays kFailureSeconds.
    static constexpr float kComingScale = 1.06f;
    static constexpr float kComingSway = 3.0f;
    static constexpr float kFailureSeconds = 4.0f;

private:
    static constexpr int kComingTag = 0xC0DE;
    static constexpr const char* kComingKey = "packages";
    void buildDrinkMenus();
    void startDrink(int index);
    // -1: no button shows it.
    void showComing(int index);
    void pollComing();
    void showFailure();
    void hideFailure();
    void buildGallery();

    HeldLayer bottomLayer_;
    HeldLayer pictureLayer_;
    eng::Sprite* galleryBackdrop_ = nullptr;
    eng::Sprite* logo_ = nullptr;
    eng::Sprite* splash_ = nullptr;
    eng::MenuItemImage* drinkItems_[6] = {};
    eng::Menu* upperMenu_ = nullptr;
    eng::Menu* lowerMenu_ = nullptr;
    eng::MenuItemImage* musicItem_ = nullptr;
    eng::Menu* galleryMenu_ = nullptr;
    int coming_ = -1;              // the drink whose scenes are on their way
    eng::Node* failure_ = nullptr; // the hint bubble saying a fetch failed
    // A drink button pressed twice, or two at once, starts one chain.
    ChoiceKit::SceneExit exit_;
};
