#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace eng {

// A layer of MenuItems. It is a targeted touch handler (priority -128 by
// default) that claims a touch landing on an enabled, visible item and
// swallows it; while the finger moves, the item under it is the selected
// one; lifting the finger activates the item under it, if any. A disabled
// menu, or one with a hidden ancestor, claims nothing. Where items overlap
// the one drawn on top is picked.
//
// Like every layer its origin is its position, so items placed at (0, 0)
// sit on the menu's position; it cascades opacity and colour to its items.
class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;

    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    virtual bool initWithItems(const std::vector<MenuItem*>& items);

    // Lines the items up centred on the menu's origin, each item's scaled
    // size plus padding apart; a negative padding overlaps neighbours.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    void setHandlerPriority(int priority) { setTouchPriority(priority); }

    bool isTracking() const { return tracking_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup = true) override;
    void onExit() override;

protected:
    Menu() = default;
    // The top-most enabled, visible item under the touch, or null.
    virtual MenuItem* itemForTouch(Touch* touch) const;
    // Back to waiting, with the selected item (if any) unselected.
    void stopTracking();

private:
    static constexpr float kDefaultPadding = 5;

    void select(MenuItem* item);

    bool enabled_ = true;
    bool tracking_ = false;
    MenuItem* selectedItem_ = nullptr; // one of the children
};

} // namespace eng
