#pragma once

#include "props/beverage/BeverageContainerSpriteDelegate.h"

#include "engine/scene/Node.h"

namespace eng {
class ClippingNode;
class Sprite;
} // namespace eng

// The glass of liquid: one or two beverage pictures inside a stencil (the
// inside of the glass) that slide up to fill and down to be drunk, one
// point per 0.02 s tick. The glass outline is the owner's own picture; the
// container picture here stays invisible and only fixes the geometry.
// Children tagged 10001 to 10004 are ice cubes; drinking sinks and fades them.
class BeverageContainerSprite : public eng::Node {
public:
    static BeverageContainerSprite* createBeverage();
    bool init() override;
    // Entering a scene resets the fill and drink state; a drink under way
    // keeps its pause.
    void onEnter() override;
    void onExit() override;

    virtual BeverageContainerSpriteDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(BeverageContainerSpriteDelegate* d) { delegate = d; }

    void setStopForHalf(bool on) { isStopForHalf = on; }
    bool getIsStopForHalf() const { return isStopForHalf; }

    void setContainer(const char* file);
    void setStencil(const char* file);
    void setBeverage(float startY, const char* file, bool isSecond);

    void startFillFirstBeverageInContainer();
    void resumeToAll();
    void startFillSecendBeverageInContainer();
    void pauseFillAction() { isFillPaused = true; }
    void resumeFillAction() { isFillPaused = false; }

    void startDrinkingAction();
    void pauseDrinkingAction() { drinkingActionStatus = true; }
    void resumeDrinkingAction() { drinkingActionStatus = false; }
    bool getDrinkingActionStatus() const { return drinkingActionStatus; }
    void setDrinkingActionStatus(bool paused) { drinkingActionStatus = paused; }

    void setStartPositionY(float y) { startPositionY = y; }
    void changeStartPosition(float y);
    void changeStencilPositionY(float y);

    void startBubbleFloatAction();
    void bubbleActionToCreateNewCallFunc(eng::Node* bubble);
    void bubbleActionEndToCallFunc(eng::Node* bubble);
    void stopAllBubbleFloatAction();

    float fillHeight = 0;
    bool hasSecondBeverage = false;

    // For the owner scenes and tests.
    eng::Sprite* getFirstBeverageSprite() const { return firstBeverageSprite; }
    eng::Sprite* getSecondBeverageSprite() const { return secondBeverageSprite; }
    eng::Sprite* getContainerSprite() const { return containerSprite; }
    eng::Sprite* getStencilSprite() const { return stencilSprite; }
    eng::ClippingNode* getClippingNode() const { return clippingNode; }
    float getFillCounter() const { return fillCounter; }
    float getStartPositionY() const { return startPositionY; }
    float getMixOpacity() const { return mixOpacity; }
    bool getIsFillPaused() const { return isFillPaused; }
    bool getIsHalfPausePending() const { return isHalfPausePending; }
    // The full rise D of the liquid from its empty level.
    float fillDistance() const;

    static constexpr float kStepSeconds = 0.02f;
    static constexpr int kFirstIceCubeTag = 10001;
    static constexpr int kIceCubeCount = 4;
    static constexpr int kBubbleCount = 35;

protected:
    BeverageContainerSprite() = default;

private:
    void initClippingNode();
    void startFillFirstBeverageSchedule(float dt);
    void startFillSecendBeverageSchedule(float dt);
    void startDrinkingActionSchedule(float dt);
    void addBubble();
    void sinkIceCubes();

    bool isStopForHalf = false;
    bool isHalfPausePending = true;
    BeverageContainerSpriteDelegate* delegate = nullptr; // not owned
    bool isFillPaused = false;
    bool drinkingActionStatus = false;           // true: drinking paused
    eng::ClippingNode* clippingNode = nullptr;   // child
    eng::Sprite* stencilSprite = nullptr;        // held by the clipping node
    eng::Sprite* firstBeverageSprite = nullptr;  // child of the clipping node; parent of the bubbles
    eng::Sprite* secondBeverageSprite = nullptr; // child of the clipping node
    eng::Sprite* containerSprite = nullptr;      // child, invisible
    float fillCounter = 0;
    float startPositionY = 0;
    float mixOpacity = 0;
};
