/*
 * Draws a banner strip and a busy spinner as nodes in the runner's overlay, holding a reference to
 * each. Visibility and edge may be set before create(), since place() does nothing without a strip
 * and create() ends by applying the stored flags. A new object starts hidden and at the bottom.
 */
#include "backends/desktop/BannerStrip.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/LayerColor.h"

namespace desktop {
namespace {
constexpr float kBannerHeight = 50; // points, a phone banner's height
}

// The overlay holds the nodes as children too, so dropping the references alone would leave them
// on screen.
BannerStrip::~BannerStrip() {
    if (strip_) strip_->removeFromParent();
    if (spinner_) spinner_->removeFromParent();
}

void BannerStrip::create() {
    eng::Node* overlay = eng::platform::overlay();
    if (!drawn_ || strip_ || !overlay) return;
    float w = eng::Director::instance().getWinSize().width;
    strip_ = eng::RefPtr<eng::Node>(eng::LayerColor::create(eng::Color4B{255, 244, 214, 150}, w, kBannerHeight));
    overlay->addChild(strip_.get(), 0);
    place();
}

void BannerStrip::setVisible(bool visible) {
    visible_ = visible;
    place();
}

void BannerStrip::moveToTop(bool top) {
    top_ = top;
    place();
}

void BannerStrip::place() {
    if (!strip_) return;
    float h = eng::Director::instance().getWinSize().height;
    strip_->setVisible(visible_);
    // At the top of a window 320 high, y is 320 - 50 = 270.
    strip_->setPosition(0, top_ ? h - kBannerHeight : 0);
}

void BannerStrip::showSpinner(bool on) {
    eng::Node* overlay = eng::platform::overlay();
    if (!overlay) return;
    if (!on) {
        if (spinner_) spinner_->removeFromParent();
        // Clearing the reference lets the next showSpinner(true) build a new spinner.
        spinner_.reset();
        return;
    }
    if (spinner_) return;
    auto size = eng::Director::instance().getWinSize();
    auto* dim = eng::LayerColor::create(eng::Color4B{0, 0, 0, 90});
    auto* wheel = eng::LayerColor::create(eng::Color4B{255, 255, 255, 230}, 28, 28);
    // With the anchor in use and set to the centre, the position below is the wheel's middle and
    // it turns about that point.
    wheel->ignoreAnchorPointForPosition(false);
    wheel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    wheel->setPosition(size.width / 2, size.height / 2);
    wheel->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 360)));
    dim->addChild(wheel);
    spinner_ = eng::RefPtr<eng::Node>(dim);
    // Order 10 puts the spinner above the strip, which is added at 0.
    overlay->addChild(dim, 10);
}

} // namespace desktop
