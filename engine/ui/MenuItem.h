#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace eng {

// Something a Menu can pick. The menu marks it selected while the finger
// is over it and activates it when the finger lifts there; activation runs
// the callback with the item, unless the item is disabled. Items cascade
// opacity and colour, so fading the menu or the item fades its pictures.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create(Callback callback = {});
    bool init() override;
    bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // The item's box in its parent's space.
    Rect rect() const;

protected:
    MenuItem() = default;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace eng
