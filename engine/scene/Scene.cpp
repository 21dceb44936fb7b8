/*
 * Sizes a root node to the director's window; it is placed by its bottom-left corner yet pivots on
 * its centre.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace eng {

Scene* Scene::create() {
    return createWithInit(new Scene(), [](Scene* s) { return s->init(); });
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::instance().getWinSize());
    return true;
}

} // namespace eng
