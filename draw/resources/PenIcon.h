#pragma once

#include "engine/base/Geometry.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace ZarvelDraw {

// The tinted layers of a pen icon (null where a kind has none or a frame
// is missing): the pencil's, chalk's and highlighter's colour layer in
// `first`, the highlighter's glow and the two-colour pen's second colour
// in `second`.
struct PenIconTints {
    eng::Sprite* first = nullptr;
    eng::Sprite* second = nullptr;
};

// Stacks the icon layers of pen kind 0 to 4 on `parent`, centred on it and
// scaled, the tinted ones in their colours (the highlighter's two in
// `first`). Both the top bar and the pens menu show pens this way.
PenIconTints addPenIcon(eng::Node* parent, int kind, eng::Color3B first, eng::Color3B second, float scale);

// The colours of a kind's icon for a colour index: an entry of the pen
// colours, or both colours of a pair for the two-colour pen.
void penIconColors(int kind, int colorIndex, eng::Color3B& first, eng::Color3B& second);

} // namespace ZarvelDraw
