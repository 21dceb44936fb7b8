/*
 * Builds the ice-pop pictures: counter and base go straight on a content layer, while mould and
 * front go on the base through onBase.
 */
#include "choice/icepop/IcePopParts.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/render/Sprite.h"
#include "shell/scene/SceneKit.h"

using namespace eng;

namespace IcePopParts {

namespace {
// Centres a picture across the base and sets its height as a fraction of the base's. On a 200 by
// 100 base, fy 0.472 gives (100, 47.2). Nothing is added when the base or the picture is missing.
Sprite* onBase(Sprite* base, const std::string& picture, float fy, int z) {
    if (!base) return nullptr;
    Sprite* s = Sprite::create(picture);
    if (!s) return nullptr;
    const Size b = base->getContentSize();
    s->setPosition(0.5f * b.width, fy * b.height);
    base->addChild(s, z);
    return s;
}
} // namespace

void addCounter(Node* content) {
    if (Sprite* counter = Sprite::create("ice_maker_ui_zzt.png")) {
        counter->setAnchorPoint(Vec2(0, 0));
        counter->setPosition(0, 0);
        content->addChild(counter, 1);
    }
}

Sprite* addMouldBase(Node* content) {
    Sprite* base = Sprite::create("ice_maker_mxt-mxdp.png");
    if (!base) return nullptr;
    base->setPosition(SceneKit::at(0.5f, 0.28f));
    content->addChild(base, 2);
    return base;
}

// The number is used as given, so m must already count from 1.
std::string mouldPicture(int m) { return ChoiceKit::numbered("ice_maker_mxt_mxt_%d.png", m); }

Sprite* addMould(Sprite* base, int m, int z) { return onBase(base, mouldPicture(m), 0.472f, z); }

Sprite* addMouldFront(Sprite* base, int m) {
    return onBase(base, ChoiceKit::numbered("ice_maker_mxt_mjyl_mjyl_%d.png", m), 0.482f, 3);
}

} // namespace IcePopParts
