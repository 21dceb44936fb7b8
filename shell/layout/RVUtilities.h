#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "shell/layout/DesignSize.h"

#include <string>

namespace eng {
class Node;
}

// Fitting the design box (kDesignSize) into a window of any aspect. The window
// size is read from the director each time.
class RVUtilities {
public:
    // The largest scale at which the box fits inside the window.
    static float calculateFitScaleTimes(eng::Size size);
    // The smallest scale at which the box covers the window.
    static float calculateFillScaleTimes(eng::Size size);

    // Anchor (0, 0), fit scale, and the box pinned to an edge or corner.
    static void scaleLayerToLeftbottom(eng::Node* layer, eng::Size size);
    static void scaleLayerToRightbottom(eng::Node* layer, eng::Size size);
    static void scaleLayerToLeftTop(eng::Node* layer, eng::Size size);
    static void scaleLayerToRightTop(eng::Node* layer, eng::Size size);
    static void scaleLayerToMiddleTop(eng::Node* layer, eng::Size size);
    static void scaleLayerToMiddleBottom(eng::Node* layer, eng::Size size);

    // Any one touch of the set, in the node's own space.
    static eng::Vec2 getLocationByTouchesInNode(const eng::TouchSet& touches, eng::Node* node);
    static std::string convertIntToString(int n);
    // Off-screen render targets are always available here.
    static bool isGlVersionCorrect() { return true; }
    // Moves a dragged node back so that its anchor point stays inside the
    // window: a tool that any touch drags cannot be swiped out of sight.
    static void keepInsideWindow(eng::Node* node);
    // The advert banner's placeholder, centred on the top edge of the node's box.
    static void addAdvert(eng::Node* node);
};
