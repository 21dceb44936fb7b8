/*
 * Places three star pictures at fixed points in a 320 by 80 node anchored at its centre, so a menu
 * positions the whole group by its middle.
 */
#include "draw/menus/StarsBar.h"

#include "engine/render/Sprite.h"

using namespace eng;

namespace ZarvelDraw {

StarsBar* StarsBar::create() {
    return createWithInit(new StarsBar(), [](StarsBar* b) { return b->init(); });
}

bool StarsBar::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(320, 80));
    const struct {
        const char* name;
        Vec2 at;
    } stars[] = {{"ui_xx1.png", Vec2(70, 35)}, {"ui_xx2.png", Vec2(143, 52)}, {"ui_xx3.png", Vec2(240, 27)}};
    for (const auto& star : stars) {
        // A frame of the studio's lists, or a plain picture of that name.
        Sprite* s = Sprite::createWithSpriteFrameName(star.name);
        if (!s) s = Sprite::create(star.name);
        // A star found neither way is left out, and the others still show.
        if (!s) continue;
        s->setPosition(star.at);
        addChild(s);
    }
    return true;
}

} // namespace ZarvelDraw
