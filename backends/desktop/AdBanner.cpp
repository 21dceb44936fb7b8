/*
 * Keeps the banner's loaded, shown and top flags and makes the overlay match them. Each public
 * change sets its flag and calls update(), which finds the strip by its tag and adds, removes or
 * re-aims it. The strip works out its own width and place whenever it is visited.
 */
#include "backends/desktop/AdBanner.h"

#include "engine/director/Director.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/LayerColor.h"

namespace desktop {
namespace {

// Follows the visible area every frame, so a resized window keeps it in place.
class BannerStrip : public eng::LayerColor {
public:
    static BannerStrip* create() {
        return eng::createWithInit(new BannerStrip(), [](BannerStrip* s) {
            // Width 0 is enough here, as visit() sets the real one before drawing.
            return s->initWithColor(eng::Color4B{255, 244, 214, 150}, 0, AdBanner::kHeight);
        });
    }
    void setAtTop(bool top) { top_ = top; }

    void visit(eng::Renderer& renderer, const eng::Affine& parent) override {
        const auto& d = eng::Director::instance();
        const eng::Vec2 origin = d.getVisibleOrigin();
        const eng::Size size = d.getVisibleSize();
        changeWidthAndHeight(size.width, AdBanner::kHeight);
        // At the top, with origin.y 0 and a visible height of 480, y is 480 - 50 = 430.
        setPosition(origin.x, top_ ? origin.y + size.height - AdBanner::kHeight : origin.y);
        LayerColor::visit(renderer, parent);
    }

private:
    bool top_ = true;
};

} // namespace

void AdBanner::load() {
    loaded_ = true;
    update();
}

// A show(false) before load() is remembered, so the banner then loads hidden.
void AdBanner::show(bool shown) {
    shown_ = shown;
    update();
}

void AdBanner::moveToTop() {
    top_ = true;
    update();
}

void AdBanner::moveToBottom() {
    top_ = false;
    update();
}

void AdBanner::update() {
    eng::Node* overlay = eng::platform::overlay();
    if (!overlay || !draw_) return;
    auto* strip = dynamic_cast<BannerStrip*>(overlay->getChildByTag(kOverlayTag));
    if (!isShown()) {
        if (strip) overlay->removeChild(strip, true);
        return;
    }
    if (!strip) {
        strip = BannerStrip::create();
        if (!strip) return;
        overlay->addChild(strip, 0, kOverlayTag);
    }
    strip->setAtTop(top_);
}

} // namespace desktop
