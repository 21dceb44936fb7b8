#pragma once

// A stream of drink falling into a glass ends where the liquid is: the
// liquid is translucent, so a stream drawn behind it would show through to
// the glass's bottom, and below the liquid a glass is clear to its foot.

class BeverageContainerSprite;

namespace eng {
class Sprite;
} // namespace eng

namespace MakingKit {

// Shortens `stream`, a whole picture anchored at its top centre, so that its
// foot is at `footY` in its parent's space (never longer than the picture).
void endStreamAt(eng::Sprite* stream, float footY);

// Shortens `stream`, a whole picture anchored at its top centre, so that its
// foot lies on the liquid's surface in `glass`: `surfaceBelowTop` points
// under the top edge of the glass's liquid picture, and never lower than
// `insideBottom`, the glass's inside bottom in its own space (points over
// the bottom edge of its picture). The stream keeps its whole length while
// there is no liquid yet. Run it every frame after the stream's frame
// animation, which puts the whole picture back.
void endStreamAtSurface(eng::Sprite* stream, const BeverageContainerSprite* glass, float surfaceBelowTop,
                        float insideBottom);

} // namespace MakingKit
