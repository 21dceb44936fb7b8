#pragma once

namespace eng {
class Layer;
class Node;
} // namespace eng

namespace ZarvelDraw {

// How a display scene lends its drink to the studio and gets the drawing
// back. The studio passes its own layer to the first two.
class DrawSceneDelegate {
public:
    virtual ~DrawSceneDelegate() = default;
    // The node to show behind the canvas (the decorated drink on its
    // backdrop), or null.
    virtual eng::Node* backgroundNode(eng::Layer* studio) = 0;
    // The doodle left by an earlier visit, or null on the first.
    virtual eng::Node* coverDoodleNode(eng::Layer* studio) = 0;
    // Once, when the studio is left: the background node and the new
    // doodle picture, both for the display scene to take back.
    virtual void didDoodleFinish(eng::Node* backgroundNode, eng::Node* doodleCoverNode) = 0;
};

} // namespace ZarvelDraw
