#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Scene;
class Texture2D;

// Textures made ahead for render targets of one size, so that a scene's
// build or a button's press that needs a target (a decoration layer, the
// picture handed to the next scene) takes one ready instead of making it:
// a new texture's storage costs a software rasteriser some 1.5-2 ms of page
// faults, a reused one nothing. Spares are made one a frame, in frames that
// made no target of their own and play no transition, so the cost lands
// where little else happens. Only render targets take them; their first
// clear makes a taken spare as new.
namespace RenderTargetSpares {

// Keeps `count` spares of width x height points from now on (0: none).
void keep(float width, float height, int count);

// A spare of that size in pixels, or null.
RefPtr<Texture2D> take(int pixelsWide, int pixelsHigh);

// Noted by every render target as it is made, from a spare or not.
void noteTargetMade();

// Once a frame, after drawing `running`: makes one spare when wanted.
void afterFrame(Scene* running);

// How many spares are ready now.
int ready();

// Drops every spare (the renderer going away, tests).
void clear();

} // namespace RenderTargetSpares

} // namespace eng
