/*
 * Lets a picked jam show through a food picture wherever a finger has rubbed. pickMemberItem names
 * the jam and turns the brush on, changedJamRenderTexture puts its sprite under the top picture,
 * and touchesMoved erases holes in that picture. buildFoodLayer has to come before
 * initRenderTextureLayer, which draws the plain food into the top target. Undo runs through the
 * same jam change, with the plain food in the jam's place.
 */
#include "decoration/jam/JamOrnamentSceneBase.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "shell/scene/SceneKit.h"

using namespace eng;
using SceneKit::at;

JamOrnamentSceneBase::JamOrnamentSceneBase(OrnamentSceneMember member, JamFoodMember food)
    : OrnamentSceneBase(std::move(member)), food_(food) {}

void JamOrnamentSceneBase::touchesMoved(const TouchSet& touches) {
    if (touches.empty()) return;
    // Only the first touch of the set rubs; further fingers are ignored.
    jam_.rubAt(touches.front()->getLocation());
}

void JamOrnamentSceneBase::selectToolMenuItemMenuCallFunc(MenuItem* sender) {
    if (food_.brushOffOnToolPress) jam_.jamBrushEnabled = false;
    OrnamentSceneBase::selectToolMenuItemMenuCallFunc(sender);
}

void JamOrnamentSceneBase::pickMemberItem(int, int n) {
    jam_.jamFile = jamFileFor(n);
    jam_.jamBrushEnabled = true;
    changedJamRenderTexture();
}

void JamOrnamentSceneBase::buildFoodLayer(Node* parent, int zOrder) {
    foodLayer = Layer::create();
    if (!foodLayer || !parent) return;
    parent->addChild(foodLayer, zOrder);
    plainFood_ = Sprite::create(plainFoodFile());
    if (plainFood_) {
        plainFood_->setPosition(at(food_.jamAt.x, food_.jamAt.y));
        foodLayer->addChild(plainFood_, 1);
    }
}

void JamOrnamentSceneBase::initFoodTargets() {
    if (!jam_.init(food_.brush, food_.brushScale) || !foodLayer) return;
    foodLayer->addChild(jam_.top(), kJamTopZ, kJamTopTag);
    if (plainFood_) {
        jam_.top()->drawNode(plainFood_);
        // At z 1 the sprite would cover the jam at kJamSpriteZ, and holes would show plain food
        // again.
        plainFood_->removeFromParentAndCleanup(true);
        plainFood_ = nullptr;
    }
}

void JamOrnamentSceneBase::initRenderTextureLayer() {
    initFoodTargets();
    OrnamentSceneBase::initRenderTextureLayer();
}

void JamOrnamentSceneBase::changedJamRenderTexture() {
    if (!jam_.jamFile || !foodLayer) return;
    const Vec2 jamAt = at(food_.jamAt.x, food_.jamAt.y);
    // The first jam has no predecessor, so there is nothing to fix and the scratch target is not
    // made yet.
    if (jam_.previousJamFile) {
        // Where the old jam was rubbed free it is now part of the top picture.
        RefPtr<Sprite> old(Sprite::create(*jam_.previousJamFile));
        jam_.fixShowing([&](RenderTexture& scratch) {
            if (!old) return;
            old->setPosition(jamAt);
            scratch.drawNode(old.get());
        });
    }
    jamSprite = Sprite::create(*jam_.jamFile);
    jam_.previousJamFile = jam_.jamFile;
    // Removed by tag even when the new picture failed to load, so the old jam never stays under
    // the new name.
    foodLayer->removeChildByTag(kJamSpriteTag, true);
    if (!jamSprite) return;
    jamSprite->setPosition(jamAt);
    foodLayer->addChild(jamSprite, kJamSpriteZ, kJamSpriteTag);
}

void JamOrnamentSceneBase::unDoToClearRenderTexture(MenuItem*) {
    SceneKit::playSubButton();
    jam_.jamBrushEnabled = false;
    changedExtraDessertRenderTexture();
    // The plain food goes under an empty top picture: it looks as it came.
    jam_.jamFile = plainFoodFile();
    changedJamRenderTexture();
    // Must follow the jam change, which draws the old jam and the rubbed top back into the top
    // target.
    jam_.clearTargets();
    for (OrnamentSlot& slot : slots_)
        if (slot.target) slot.target->clear(0, 0, 0, 0);
    restoreDefaultBackground();
    showUndo(false);
}
