/*
 * Swaps two scenes behind a sheet of colour. step advances elapsed_, picks which scene is visible
 * and finishes the transition, while visit draws the scenes through the base class and lays a
 * window-sized quad over them with the opacity coverage derives from elapsed_.
 */
#include "engine/render/TransitionFade.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng {

namespace {
const char* const kStepKey = "TransitionFade.step";
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    return createWithInit(new TransitionFade(), [&](TransitionFade* t) {
        t->color_ = color;
        return t->initWithDuration(duration, scene);
    });
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    elapsed_ = 0;
    in_->setVisible(false);
    out_->setVisible(true);
    schedule([this](float dt) { step(dt); }, kStepKey);
}

void TransitionFade::onExit() {
    unschedule(kStepKey);
    TransitionScene::onExit();
}

void TransitionFade::step(float dt) {
    elapsed_ += dt;
    const bool secondHalf = elapsed_ * 2 >= duration_;
    in_->setVisible(secondHalf);
    out_->setVisible(!secondHalf);
    if (elapsed_ >= duration_) {
        // Unscheduled before finishing, so that no further step reaches a finished transition.
        unschedule(kStepKey);
        finish();
    }
}

float TransitionFade::coverage() const {
    if (duration_ <= 0) return 0;
    const float p = std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    // For a duration of 2, elapsed 0.5 gives 0.5, elapsed 1 gives full cover just as step swaps
    // the scenes, and 1.5 gives 0.5 again.
    return p < 0.5f ? p * 2 : (1 - p) * 2;
}

void TransitionFade::visit(Renderer& renderer, const Affine& parentTransform) {
    TransitionScene::visit(renderer, parentTransform);
    const auto a = static_cast<std::uint8_t>(coverage() * 255.0f + 0.5f);
    if (a == 0) return;
    const Size win = Director::instance().getWinSize();
    // Scaled by alpha to suit the premultiplied blend: red 200 at alpha 128 becomes 100.
    const Color4B c{static_cast<std::uint8_t>(color_.r * a / 255), static_cast<std::uint8_t>(color_.g * a / 255),
                    static_cast<std::uint8_t>(color_.b * a / 255), a};
    Quad q;
    q.bl.x = 0;
    q.bl.y = 0;
    q.br.x = win.width;
    q.br.y = 0;
    q.tl.x = 0;
    q.tl.y = win.height;
    q.tr.x = win.width;
    q.tr.y = win.height;
    q.bl.color = q.br.color = q.tl.color = q.tr.color = c;
    renderer.drawSolidQuad(q, kBlendPremultiplied);
}

} // namespace eng
