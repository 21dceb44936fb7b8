#include "choice/grid/RVMenu.h"

RVMenu* RVMenu::createWithArray(const std::vector<eng::MenuItem*>& items) {
    return eng::createWithInit(new RVMenu(), [&](RVMenu* m) { return m->initWithItems(items); });
}

bool RVMenu::initWithItems(const std::vector<eng::MenuItem*>& items) {
    if (!Menu::initWithItems(items)) return false;
    setSwallowsTouches(false);
    // The engine's menu already drops its tracking state when it leaves the
    // stage, so a grid closed mid-touch never leaves it stuck.
    return true;
}
