#pragma once

#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/base/Ref.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

#include <vector>

namespace eng {
class MenuItem;
class Scene;
class Sprite;
class Touch;
} // namespace eng

// The ice-cream chain's first scene: the child picks a container and a
// flavour from two grids, drags the scoop to the tub to take a ball and
// lets go to drop it where the scoop is, onto the container. Any number of
// balls; dropped balls can be dragged about. The balls go on to the
// decoration scene.
//
// The scene layer is itself the drag handler of the scoop and the dropped
// balls (one targeted touch at a time, priority 1, swallowing): the one
// dropped last is asked first, then the others, then the scoop.
class CM_FillingCreamScene : public RVKeyPadScence, public RVScrollViewDelegate {
public:
    static eng::Scene* scene();
    static CM_FillingCreamScene* create();
    bool init() override;
    // Packs the grids' pictures while the scene comes in.
    void onEnter() override;

    int numberOfCellInScrollView(RVScrollView*) override { return gridCount; }
    int numberOfCellInARow(RVScrollView*) override { return gridPerRow; }
    eng::Size sizeOfCellInScrollView(RVScrollView*) override { return gridCellSize; }
    eng::MenuItem* itemInScrollViewAtIndex(RVScrollView* view, int index) override;

    void selectToolMenuItemMenuCallFunc(eng::MenuItem* sender);
    void selectCellInScrollItemMenuCallFunc(eng::MenuItem* sender);
    void nextItemClick(eng::MenuItem* sender);
    void swapToBackScene(eng::MenuItem* sender);

    // Whether this touch may drag the scoop or a dropped ball.
    bool shouldSpriteMove(eng::Sprite* sprite, eng::Touch* touch);
    void didStartMovingSprite(eng::Sprite*) {}
    void didMoveSprite(eng::Sprite* sprite);
    void didEndMovingSprite(eng::Sprite* sprite);

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

    eng::Sprite* getScoop() const { return scoop; }
    eng::Sprite* getTubCream() const { return tubCream; }
    eng::Sprite* getContainerBack() const { return containerBack; }
    eng::Sprite* getContainerFront() const;
    eng::MenuItem* getNextItem() const { return nextItem_; }
    bool isHoldingBall() const { return holdingBall; }
    int getCurrentTool() const { return currentTool; }
    std::vector<eng::Sprite*> getBalls() const;

    static constexpr int kContainerTool = 9000, kFlavourTool = 9001;
    static constexpr int kCellTagBase = 7000;
    static constexpr int kContainerBackTag = 8000, kContainerFrontTag = 8001;
    static constexpr int kCarriedBallTag = 50000;
    static constexpr int kDroppedBallZ = 6;
    // The scoop takes a ball when this point, from its bottom-left corner,
    // comes within kPickUpDistance of the tub.
    static constexpr float kPickUpOffset = 20;
    static constexpr float kPickUpDistance = 30;

private:
    CM_FillingCreamScene() = default;
    void createTopToolMenuItems(const std::vector<const char*>& pictures);
    void dropBall();

    HeldLayer contentLayer_, topLayer_;
    int currentTool = 0;
    int gridCount = 0, gridPerRow = 4;
    eng::Size gridCellSize{80, 80};
    bool holdingBall = false;
    eng::Sprite* scoop = nullptr;    // on the content layer
    eng::Sprite* tubCream = nullptr; // on the content layer
    eng::Sprite* containerBack = nullptr;
    std::vector<eng::RefPtr<eng::Sprite>> balls; // children of containerBack
    std::string carriedPicture_;                 // of the ball on the scoop
    eng::MenuItem* nextItem_ = nullptr;

    eng::Sprite* dragged_ = nullptr; // what the finger down now moves
    eng::Vec2 lastTouchPoint_;       // in the dragged sprite's parent's space
    ChoiceKit::SceneExit exit_;
};
