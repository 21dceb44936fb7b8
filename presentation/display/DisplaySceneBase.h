#pragma once

#include "choice/widgets/kit/ChoiceKit.h"
#include "draw/DrawSceneDelegate.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/RenderTargetSpares.h"
#include "shell/scene/RVKeyPadScence.h"

#include <string>

namespace eng {
class Menu;
class MenuItem;
class Scene;
class Sprite;
} // namespace eng

// What every display scene at the end of a chain is built on: the
// background handed over, the drink (or food) in a node of the design box,
// the share row (share, e-mail, album, home) and the draw button that come
// in once the screen has been saved, the album and mail flows, and the
// lending of the drink to the drawing studio. The scenes differ in what
// they show in the drink node, in their click sounds and in how fast their
// buttons come in and the way home fades; those are their Style.
class DisplaySceneBase : public RVKeyPadScence, public ZarvelDraw::DrawSceneDelegate {
public:
    enum class Click { None, Main, Sub };
    // Where the draw button's turning halo lives: beside it in the menu
    // layer (moved along with it), or behind its pictures as its child.
    enum class Halo { BesideTheButton, OnTheButton };
    struct Style {
        Click share, email, album, home, draw;
        bool shareRefreshesScreen; // share writes "screen.png" again
        float buttonsInSeconds;
        float homeFadeSeconds;
        Halo halo;
    };

    bool init() override;
    // Entering: after the transition, and again whenever the studio closes.
    void onEnterTransitionDidFinish() override;

    void facebookClickCallBack(eng::MenuItem* sender);
    void emailClickCallBack(eng::MenuItem* sender);
    void screenshotsClickCallBack(eng::MenuItem* sender);
    virtual void replayClickCallBack(eng::MenuItem* sender);
    void clickDrawButton(eng::MenuItem* sender);

    void particleEffect(float dt);
    void saveScreen(float dt);
    virtual void showAllButtons(float dt);
    virtual void disappearAllButtons();
    std::string getPicturePath() const;

    eng::Node* backgroundNode(eng::Layer* studio) override;
    eng::Node* coverDoodleNode(eng::Layer* studio) override;
    void didDoodleFinish(eng::Node* backgroundNode, eng::Node* doodleCoverNode) override;

    const Style& getStyle() const { return style_; }
    // For tests and the driver's eye.
    eng::Node* getDrinkNode() const { return drinkNode.get(); }
    eng::Node* getDrinkLayer() const { return drinkLayer.get(); }
    eng::Node* getBackgroundHolder() const { return backgroundHolder.get(); }
    eng::Node* getDoodleNode() const { return doodleNode.get(); }
    eng::Menu* getShareMenu() const { return shareMenu; }
    eng::MenuItem* getDrawItem() const { return drawItem; }
    eng::Sprite* getDrawButtonHalo() const { return drawButtonHalo; }

    static constexpr int kDoodleZ = 100;
    static constexpr int kLentBackgroundZ = -500;

protected:
    explicit DisplaySceneBase(const Style& style) : style_(style) {}

    // The scene around a display layer: the background handed over (taken
    // from its old scene), the layer, the drink layer with the drink node.
    // Null when a part could not be made.
    static eng::Scene* stage(DisplaySceneBase* layer, eng::Node* backgroundNode);
    // The menus go on top, and the spare layer.
    void finishStage(eng::Scene* scene);
    // Home has been pressed, or the studio is open or asked for: buttons
    // pressed together or twice in a frame do one thing.
    bool isLeaving() const { return exit_.hasLeft() || studioOpen_; }

    eng::RefPtr<eng::Layer> backgroundHolder, drinkLayer, menuLayer, emptyLayer_;
    eng::RefPtr<eng::Node> drinkNode;
    eng::RefPtr<eng::Node> doodleNode;
    eng::Menu* shareMenu = nullptr;
    eng::MenuItem* drawItem = nullptr;
    eng::Sprite* drawButtonHalo = nullptr;

private:
    void buildShareMenu();
    void buildDrawButton();
    void openStudio();

    Style style_;
    eng::Vec2 shareIn_; // where the share row comes to rest
    ChoiceKit::SceneExit exit_;
    bool studioOpen_ = false;
    eng::RenderTargetSpares::WhileOnStage studioCanvas_; // its two targets, made ahead
    eng::RenderTargetSpares::WhileOnStage noRunSpares_;
};
