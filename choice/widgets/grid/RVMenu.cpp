#include "choice/widgets/grid/RVMenu.h"

#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"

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

eng::MenuItem* RVMenu::itemForTouch(eng::Touch* touch) const {
    for (eng::Node* n = getParent(); n; n = n->getParent()) {
        if (auto* view = dynamic_cast<eng::ScrollView*>(n)) {
            if (!view->getViewRect().containsPoint(touch->getLocation())) return nullptr;
            break;
        }
    }
    return Menu::itemForTouch(touch);
}
