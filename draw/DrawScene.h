#pragma once

#include "draw/menus/DrawPensMenu.h"
#include "engine/render/RenderTargetSpares.h"
#include "engine/scene/Layer.h"

namespace eng {
class LayerColor;
class Scene;
} // namespace eng

namespace ZarvelDraw {

class CPDropDownPopLayer;
class DrawPenCanvas;
class DrawSceneDelegate;
class DrawTopBar;

// The drawing studio, pushed over a display scene: the display scene's
// picture behind a canvas, a tool bar (back, pen, stamp, eraser) and, when
// a tool button asks for one, the pens or stamps menu in a drop-down pop
// layer. The tool settings start afresh on every visit; the doodle goes
// back to the display scene when the studio is left and is painted into
// the canvas again on the next visit.
class DrawScene : public eng::Layer {
public:
    enum Tool { kPenTool = 0, kStampTool = 1, kEraserTool = 2 };

    static constexpr float adStripHeight = 50;
    static constexpr float topBarHeight = 57;
    static constexpr float kInitialEraserScale = 3.0f;
    static constexpr int kPopLayerZ = 9999;
    static constexpr const char* kFrameLists[3] = {"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist",
                                                   "DrawResources/stamp/stamp.plist"};

    static eng::Scene* scene(DrawSceneDelegate* delegate);
    // The studio's render targets in a window of `win` points: the
    // canvas's two, below the tool bar, and the picture it is flattened
    // into on leaving. A scene that opens the studio keeps targets of the
    // canvas's size ready for it.
    static eng::Size canvasSize(eng::Size win);
    static eng::Size pictureSize(eng::Size win);
    // Loads the studio's frame lists ahead, from a scene that may open it:
    // their pictures then decode in the background instead of on the tap.
    // They go with the next purge of unused textures, or with the studio.
    static void preparePictures();
    // Shows the platform's busy indicator while the studio is built.
    static DrawScene* create(DrawSceneDelegate* delegate);
    bool initWithDelegate(DrawSceneDelegate* delegate);
    bool init() override;
    ~DrawScene() override;

    virtual DrawTopBar* getDrawTopBar() const { return drawTopBar_; }
    virtual void setDrawTopBar(DrawTopBar* bar) { drawTopBar_ = bar; }
    virtual DrawSceneDelegate* getDrawDelegate() const { return drawDelegate_; }
    virtual void setDrawDelegate(DrawSceneDelegate* delegate) { drawDelegate_ = delegate; }
    virtual eng::Node* getBackgroundNode() const { return backgroundNode_; }
    virtual void setBackgroundNode(eng::Node* node);
    virtual eng::Node* getDoodleCoverNode() const { return doodleCoverNode_; }
    virtual void setDoodleCoverNode(eng::Node* node);
    virtual DrawPenCanvas* getDrawPenCanvas() const { return drawPenCanvas_; }
    virtual void setDrawPenCanvas(DrawPenCanvas* canvas) { drawPenCanvas_ = canvas; }

    // The canvas, not the layer, takes the touches.
    void registerWithTouchDispatcher() override;
    void unregisterWithTouchDispatcher() override;
    // Closes nothing while a menu is open (the menu answers the key and
    // closes itself); otherwise leaves the studio.
    void keyBackClicked() override;

    void loadBackground();
    // A new brush for the current tool, handed to the canvas.
    void loadBursh();
    void loadTopbarPenButton();
    void loadTopbarStampButton();
    // Draws the canvas into a screen-sized picture, the new doodle.
    void saveCanvas();

    void backButtonPressedCallback(eng::Ref* sender);
    void penButtonPressedCallback(eng::Ref* sender);
    void stampButtonPressedCallback(eng::Ref* sender);
    void eraserButtonPressedCallback(eng::Ref* sender);
    void pensMenuClosedCallback(eng::Ref* menu);
    void pensMenuPenStypeChangedCallback(eng::Ref* menu);
    void stampsMenuClosedCallback(eng::Ref* menu);
    void stampsMenuPenStypeChangedCallback(eng::Ref* menu);
    void hidePopLayerCallback(eng::Ref* popLayer);

    // --- state, for whoever needs to look (the tests)
    int getSelectedButtonType() const { return selectedButtonType_; }
    int getStampIndex() const { return stampIndex_; }
    float getEraserScale() const { return eraserScale_; }
    DrawPensMenu::DataControl getDataControl() const;
    CPDropDownPopLayer* getPopLayer() const { return popLayer_; }
    eng::LayerColor* getAdStrip() const { return adStrip_; }

protected:
    DrawScene() = default;

private:
    void setDataControl(const DrawPensMenu::DataControl& record);
    void openInPopLayer(eng::Node* menu);
    void hideParentPopLayer(eng::Node* menu);
    eng::Size size() const { return getContentSize(); }

    DrawSceneDelegate* drawDelegate_ = nullptr; // not owned
    DrawTopBar* drawTopBar_ = nullptr;          // child
    DrawPenCanvas* drawPenCanvas_ = nullptr;    // child
    eng::Node* backgroundNode_ = nullptr;       // retained
    eng::Node* doodleCoverNode_ = nullptr;      // retained
    eng::LayerColor* adStrip_ = nullptr;        // child
    CPDropDownPopLayer* popLayer_ = nullptr;    // not owned: the menu pop layer now open
    int selectedButtonType_ = kPenTool;
    int penType_ = 0;
    int normalPenColorIndex_ = 3;
    int lightPenColorIndex_ = 6;
    int doubleColorPenColorIndex_ = 3;
    int chalkPenColorIndex_ = 1;
    int stampIndex_ = 0;
    float normalPenScale_ = 1.0f;
    float lightPenScale_ = 0.5f;
    float doubleColorPenScale_ = 0.5f;
    float chalkPenScale_ = 1.0f;
    float randomColorPenScale_ = 1.0f;
    float eraserScale_ = kInitialEraserScale;
    bool leaving_ = false;
    eng::RenderTargetSpares::WhileOnStage pictureSpare_; // for saveCanvas
    eng::RenderTargetSpares::WhileOnStage noRunSpares_;  // it takes none of them
};

} // namespace ZarvelDraw
