#pragma once

#include "choice/widgets/grid/RVScrollViewDelegate.h"
#include "choice/widgets/kit/ChoiceKit.h"
#include "props/touchable/KWTouchableSprite.h"
#include "decoration/family/OrnamentSceneMember.h"
#include "shell/navigation/HandOver.h"
#include "shell/scene/HeldLayer.h"
#include "shell/scene/RVKeyPadScence.h"

#include <string>
#include <vector>

class RVBgLayer;
namespace eng {
class Layer;
class Menu;
class MenuItem;
class RenderTexture;
class Scene;
class Sprite;
} // namespace eng

// The decoration scenes: the finished drink in the middle, four tool
// buttons at the top that open pop-up lists, and a picked item either
// changes the background or drops a decoration on the drink. The newest
// decoration can be dragged until the player opens a list again, presses
// undo or next: then it is stamped into the render target of its
// decoration layer and stays put. Undo wipes the stamps and brings the
// default background back; next hands the background and the decoration
// layers on to the chain's next scene.
//
// A member scene describes itself in an OrnamentSceneMember and overrides
// the hooks below only where its drink or its hand-over differ.
class OrnamentSceneBase : public RVKeyPadScence, public RVScrollViewDelegate, public KWTouchableSpriteDelegate {
public:
    bool init() override;
    // Packs the grids' pictures while the scene comes in.
    void onEnter() override;

    // The open list.
    int numberOfCellInScrollView(RVScrollView*) override { return cellCount; }
    int numberOfCellInARow(RVScrollView*) override { return cellsPerRow; }
    eng::Size sizeOfCellInScrollView(RVScrollView*) override { return cellSize; }
    eng::MenuItem* itemInScrollViewAtIndex(RVScrollView* view, int index) override;

    // The pending decoration moves freely.
    void didStartMovingSprite(KWTouchableSprite*) override {}
    void didMoveSprite(KWTouchableSprite*) override {}
    void didEndMovingSprite(KWTouchableSprite*) override {}

    virtual void selectToolMenuItemMenuCallFunc(eng::MenuItem* sender);
    virtual void selectCellInScrollItemMenuCallFunc(eng::MenuItem* sender);
    // Shows background n of the list (1 to 20; others are ignored).
    virtual void changeMainLayerBG(int n);
    // Stamps the pending decoration, if any, into its layer's target.
    void changedExtraDessertRenderTexture();
    virtual void unDoToClearRenderTexture(eng::MenuItem* sender);
    virtual void swapToNextScene(eng::MenuItem* sender);

    // A decoration layer: the stamps in its target, the pending decoration over them.
    struct OrnamentSlot {
        eng::Layer* layer = nullptr;          // child of its parent in the drink's layer
        eng::RenderTexture* target = nullptr; // tag kRenderTextureTag, see placeTarget; null while bare
        KWTouchableSprite* pending = nullptr; // child of the layer while it can be moved
    };
    const std::vector<OrnamentSlot>& getOrnamentSlots() const { return slots_; }
    // The pending decoration of any layer; at most one exists.
    KWTouchableSprite* getPendingOrnament() const;

    eng::Layer* getMainLayer() const { return mainLayer_.get(); }
    eng::Layer* getToolMenuLayer() const { return toolMenuLayer_.get(); }
    eng::Layer* getButtonLayer() const { return buttonLayer_.get(); }
    RVBgLayer* getBackgroundLayer() const { return backgroundLayer; }
    RVBgLayer* getBackgroundOverlay() const { return backgroundOverlay; }
    eng::Node* getBeverageContainer() const { return beverageContainer; }
    eng::Sprite* getGlassFront() const { return glassFront; }
    eng::Menu* getUndoMenu() const { return undoMenu; }
    eng::Menu* getToolMenu() const { return toolMenu; }
    eng::MenuItem* getNextItem() const { return nextItem; }
    int getSelectedCategory() const { return selectedCategory; }
    const OrnamentSceneMember& getMember() const { return member_; }

    static constexpr int kRenderTextureTag = 2000000;
    static constexpr int kBackgroundStripTag = 2000001;
    static constexpr int kLastBackground = 20;
    static constexpr float kBoxWidth = 320, kBoxHeight = 480;

protected:
    explicit OrnamentSceneBase(OrnamentSceneMember member);
    // The factory's body once the layer exists: the scene's default
    // background, the layer and its extra layers at their z-orders.
    static eng::Scene* assemble(eng::Scene* scene, OrnamentSceneBase* layer);

    // The layers, the advert strip, the tool menu, the drink, the buttons.
    virtual void loadingUIContentController();
    // The tool buttons in one row at (0.5w, 0.8h) of `parent` (toolMenuLayer when null).
    void createTopToolMenuItems(const std::vector<const char*>& icons, eng::Node* parent = nullptr);
    // The next and undo buttons in `parent` (buttonLayer when null).
    void buildButtons(eng::Node* parent = nullptr);
    // Targets the scene needs from its build (the base makes none: each
    // layer's comes with its first stamp, targetOf).
    virtual void initRenderTextureLayer();
    // The slot's target, made on first use and handed to placeTarget.
    eng::RenderTexture* targetOf(OrnamentSlot& slot);
    // Puts a slot's new, hidden target in the tree: by default in the
    // slot's layer under its pending decoration.
    virtual void placeTarget(OrnamentSlot& slot, eng::RenderTexture* target);

    // The drink in mainLayer together with its decoration layers. The
    // default takes over the member's glass: glass (z 1), lower decorations
    // (z 2), glass front (z 3), upper decorations (z 4).
    virtual void buildDrink();
    // A new decoration layer in `parent`; returns its number.
    int addOrnamentSlot(eng::Node* parent, int zOrder);
    // A pick of a category whose target is Member.
    virtual void pickMemberItem(int /*category*/, int /*n*/) {}
    // A new background layer is in mainLayer; the default adds the strip.
    virtual void didCreateBackgroundLayer(RVBgLayer* background);
    // Undo's background: the member's default picture, or background 1.
    virtual void restoreDefaultBackground();
    // Next, after the stamping and before the next scene is built.
    virtual void prepareHandOver() {}
    // What the next scene's factory receives: by default the background
    // and the first two decoration layers.
    virtual void fillHandOver(HandOver& handOver);

    RVBgLayer* createBackgroundLayer(const std::string& file);
    void addBackgroundOverlay();
    void addBackgroundStrip(RVBgLayer* background);
    void showUndo(bool on);
    static void play(OrnamentClick click);

    const OrnamentSceneMember member_;
    HeldLayer advertLayer_, toolMenuLayer_, mainLayer_, buttonLayer_, topLayer_;
    std::vector<OrnamentSlot> slots_;

    RVBgLayer* backgroundLayer = nullptr;   // in mainLayer once chosen
    RVBgLayer* backgroundOverlay = nullptr; // in mainLayer over the background
    eng::Node* beverageContainer = nullptr; // owned by mainLayer once taken over
    eng::Sprite* glassFront = nullptr;
    eng::Menu* toolMenu = nullptr;
    eng::Menu* undoMenu = nullptr;
    eng::MenuItem* nextItem = nullptr;

    int selectedCategory = 0;
    int cellCount = 0;
    int cellsPerRow = 4;
    eng::Size cellSize{80, 80};
    std::string cellIconFormat;
    int cellTagBase = 10000;
    ChoiceKit::SceneExit exit_;

private:
    const OrnamentCategory* category(int number) const;
};
