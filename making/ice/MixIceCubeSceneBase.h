#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "props/touchable/KWTouchableSpriteDelegate.h"
#include "shell/GameSharedService.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

namespace eng {
class MenuItem;
class Scene;
} // namespace eng
class BeverageContainerSprite;
class KWMessageSprite;
class KWTouchableSprite;

// What an ice-cube scene of one drink chain changes.
struct IceSceneMember {
    const char* sceneName = ""; // its own: the next scene is the one after it in its chain
    const char* background = "";
    const char* strip = nullptr; // a picture along the bottom of the scene layer
    float glassY = 0.21f;        // fractions of the box
    float scoopY = 0.75f;
    const char* dropSound = "";
    bool restartBubbles = false; // on taking the glass over
    bool stopBubbles = false;    // on leaving
    int GameSharedService::*glassIndex = nullptr;
    eng::Node* GameSharedService::*drinkTo = nullptr;
};

// The ice step of the cola and juice chains: a scoop slides in, the child
// drags it toward the glass; at the glass's height it hops over, dips in
// and vanishes, and four ice cubes drop into the liquid and bob up. The
// cubes become the glass's children (tags 10001..10004), so they travel on
// with it.
class MixIceCubeSceneBase : public RVKeyPadScence, public KWTouchableSpriteDelegate {
public:
    bool init() override;

    void didStartMovingSprite(KWTouchableSprite*) override {}
    void didMoveSprite(KWTouchableSprite* sprite) override;
    void didEndMovingSprite(KWTouchableSprite*) override {}

    void swapToNextScene(eng::MenuItem* sender);

    BeverageContainerSprite* getBeverageContainer() const { return beverageContainer; }
    KWTouchableSprite* getIceTool() const { return iceTool; }
    KWMessageSprite* getMessageSprite() const { return messageSprite; }
    eng::MenuItem* getNextItem() const { return nextItem; }

    static constexpr int kFirstCubeTag = 10001;
    static constexpr int kCubeCount = 4;
    static constexpr int kCubeZOrder = -10;
    // The scoop is close enough within this share of the glass's height,
    // measured vertically only.
    static constexpr float kReach = 0.65f;

protected:
    explicit MixIceCubeSceneBase(const IceSceneMember& member) : member_(member) {}
    // The factory's body once the layer exists.
    static eng::Scene* assemble(eng::Scene* scene, MixIceCubeSceneBase* layer);

    // Puts the glass into the prop layer, during init (before the glass
    // picture, the scoop and the buttons are made).
    virtual void prepareGlass() {}
    // Moves a glass another scene made into the prop layer.
    void adoptGlass(BeverageContainerSprite* glass);
    // Where the scoop's hop lands (x) and how far its first dip moves it.
    virtual float hopX() const;
    virtual float firstDipX() const;

    eng::Node* propLayer() const { return prop_.get(); }
    int glassNumber() const;
    const IceSceneMember& member() const { return member_; }

    BeverageContainerSprite* beverageContainer = nullptr; // child of the prop layer
    KWTouchableSprite* iceTool = nullptr;                 // child of the prop layer
    KWMessageSprite* messageSprite = nullptr;             // child of the button layer
    eng::MenuItem* nextItem = nullptr;

private:
    bool checkToolAndCupDistance() const;
    void readyToMixIceCubeCallFunc();
    void readyToIceCubeAction(eng::Node* scoop);
    void readyToIceCubeActionCallFunc();

    const IceSceneMember member_;
    HeldLayer top_, prop_, menu_, button_;
    bool leaving_ = false; // the next scene is asked for once
};
