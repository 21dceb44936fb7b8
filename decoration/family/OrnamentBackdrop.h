#pragma once

// Backgrounds of the decoration scenes live in the drink's layer, which is
// scaled to the 320 × 480 box, and travel with the decorations to the next
// scenes, whose drink layers are pinned the same way. A background laid out
// in box coordinates would shrink with the box on squat windows and leave
// a band of the window bare; these helpers keep it covering the window.

namespace eng {
class Node;
}

namespace OrnamentBackdrop {

// Lays a window-sized layer (anchor and position) inside `boxLayer` so that
// it covers the window exactly as if it were a child of the scene.
void coverWindow(eng::Node* background, eng::Node* boxLayer);

// Places `child` of a covering background where the box point `boxPoint`
// of `boxLayer` is, at the box's scale; `background` must already be a
// child of `boxLayer`.
void placeAtBoxPoint(eng::Node* child, eng::Node* background, eng::Node* boxLayer, float boxX, float boxY);

// Stretches a strip (anchor x at 0, left edge at the window's) along x so
// that it spans the window's width; on squat windows the box is narrower
// than the window and a strip the box's width would stop short.
void spanWindowWidth(eng::Node* strip);

} // namespace OrnamentBackdrop
