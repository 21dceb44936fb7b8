#pragma once

#include "engine/scene/Node.h"

namespace eng { class Node; }

namespace desktop {

// Where the advert banner would be on a phone: a soft strip over the top
// or bottom edge of the window, and the busy spinner, both drawn in the
// runner's overlay above every scene.
class BannerStrip {
public:
    explicit BannerStrip(bool drawn) : drawn_(drawn) {}
    ~BannerStrip();
    void create();
    void setVisible(bool visible);
    void moveToTop(bool top);
    void showSpinner(bool on);

private:
    void place();
    bool drawn_;
    bool visible_ = false;
    bool top_ = false;
    eng::RefPtr<eng::Node> strip_;
    eng::RefPtr<eng::Node> spinner_;
};

} // namespace desktop
