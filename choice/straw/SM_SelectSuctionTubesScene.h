#pragma once

#include "choice/straw/StrawSelectSceneBase.h"

// The smoothie chain's straw choice, between its decoration and display scenes.
class SM_SelectSuctionTubesScene : public StrawSelectSceneBase {
public:
    // The decoration scene's background layer and its lower and upper
    // decoration layers, taken over.
    static eng::Scene* scene(eng::Node* background, eng::Node* lower, eng::Node* upper);
    static SM_SelectSuctionTubesScene* create();

private:
    SM_SelectSuctionTubesScene();
};
