#pragma once

#include "engine/ui/Menu.h"

#include <vector>

// A menu that lets every touch through, so that the scroll view under it
// sees the same touches and can tell a drag from a tap.
class RVMenu : public eng::Menu {
public:
    static RVMenu* createWithArray(const std::vector<eng::MenuItem*>& items);
    bool initWithItems(const std::vector<eng::MenuItem*>& items) override;

protected:
    RVMenu() = default;
    // Inside a scroll view only what the view shows can be touched: cells
    // scrolled past its edge are clipped away but still lie on the screen
    // wherever the window is taller than the view.
    eng::MenuItem* itemForTouch(eng::Touch* touch) const override;
};
