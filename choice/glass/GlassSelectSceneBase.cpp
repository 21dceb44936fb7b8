/*
 * Runs a glass choice whose differences between chains come only from member_. The derived class's
 * create() runs init, which makes the extra layers and fills them, and assemble() then puts
 * everything into the scene. From there taps drive it: the big button opens the grid, a cell
 * stores its number and shows the glass, and the next button leads to the scene that follows
 * member_.sceneName in its chain.
 */
#include "choice/glass/GlassSelectSceneBase.h"

#include "choice/widgets/grid/RVScrollView.h"
#include "engine/director/Director.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/bridge/PXJni.h"
#include "shell/layout/DesignSize.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/layout/RVUtilities.h"
#include "shell/scene/SceneKit.h"

using namespace eng;

namespace {
constexpr const char* kGlassCell = "sl_bz_bz_%d.png";
} // namespace
using SceneKit::at;

// The layer must have been through init already, since layers_ is made there and only handed over
// here. A null layer gives back the bare scene, a null scene gives back null.
Scene* GlassSelectSceneBase::assemble(Scene* scene, GlassSelectSceneBase* layer) {
    if (!scene || !layer) return scene;
    if (RVBgLayer* bg = RVBgLayer::layerWithFile(layer->member_.background)) scene->addChild(bg, 0);
    scene->addChild(layer, 1);
    layer->layers_.handTo(scene);
    return scene;
}

void GlassSelectSceneBase::onEnter() {
    RVKeyPadScence::onEnter();
    ChoiceKit::packCellsAhead(this, {ChoiceKit::numberedList(kGlassCell, kGlassCount)});
}

bool GlassSelectSceneBase::init() {
    if (!RVKeyPadScence::init()) return false;
    PXAD::showAD(true);
    pickedSprite = nullptr;
    RVUtilities::scaleLayerToLeftbottom(this, kDesignSize);
    // Must come before the buttons below, which are added straight to these layers.
    if (!layers_.make()) return false;

    if (Menu* choice = ChoiceKit::makeChoiceButton(member_.label, at(0.5f, 0.77f),
                                                   [this](MenuItem* s) { selectCupMenuItemCallFunc(s); }))
        layers_.button.get()->addChild(choice);
    if (Menu* next = SceneKit::nextButton(
            at(0.82f, 0.06f), [this](MenuItem* s) { swapToNextScene(s); }, &nextItem)) {
        nextItem->setVisible(false);
        layers_.navigation.get()->addChild(next);
    }
    if (Menu* back = SceneKit::backButton(at(0.18f, 0.06f), [this](MenuItem* s) { swapToBackScene(s); }))
        layers_.navigation.get()->addChild(back);

    RVUtilities::addAdvert(layers_.top.get());
    return true;
}

// Index 0 becomes picture 1 with tag 10001, and index 11 picture 12 with tag 10012; the tap
// handler turns the tag back into the number.
MenuItem* GlassSelectSceneBase::itemInScrollViewAtIndex(RVScrollView*, int index) {
    return ChoiceKit::makeCell(ChoiceKit::numbered(kGlassCell, index + 1), tagBase + index + 1,
                               [this](MenuItem* s) { selectCellInScrollItemMenuCallFunc(s); });
}

void GlassSelectSceneBase::selectCupMenuItemCallFunc(MenuItem*) {
    // The tap handler subtracts kGlassTagBase itself, so the cells have to be tagged from the same
    // base.
    tagBase = kGlassTagBase;
    RVScrollView::showPopupScrollViewWithDelegate(this);
    if (member_.mainSoundOnOpen) SceneKit::playMainButton();
    else SceneKit::playSubButton();
}

void GlassSelectSceneBase::selectCellInScrollItemMenuCallFunc(MenuItem* sender) {
    SceneKit::playMainButton();
    RVScrollView::removePopScrollView();
    const int n = sender->getTag() - kGlassTagBase;
    // Writes to whichever int of the shared service the chain named, from 1 to 12. The field
    // defaults to null, so a derived class must set it before a cell can be picked.
    GameSharedService::getGameInstance()->*member_.field = n;
    const std::string picture = ChoiceKit::numbered("zl_bz_bz_%d.png", n);
    // Once a sprite exists, the next button was already shown by the pick that made it, so
    // changing the picture is enough.
    if (pickedSprite) {
        ChoiceKit::showPicture(pickedSprite, picture);
        return;
    }
    pickedSprite = Sprite::create(picture);
    if (pickedSprite) {
        pickedSprite->setPosition(at(0.5f, 0.4f));
        layers_.content.get()->addChild(pickedSprite, 1);
    }
    // A missing picture must not keep the player here.
    if (nextItem) nextItem->setVisible(true);
}

void GlassSelectSceneBase::swapToNextScene(MenuItem*) {
    SceneKit::playSubButton();
    // Until the chain's next scene exists the player stays here.
    SceneKit::slideInFromRight(exit_.build(Chains::next(member_.sceneName)), member_.nextSeconds);
}

void GlassSelectSceneBase::swapToBackScene(MenuItem*) {
    SceneKit::playSubButton();
    SceneKit::slideInFromLeft(exit_.build(Chains::kStartScene), 0.3f);
}
