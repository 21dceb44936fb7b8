#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;
class Scene;
class Texture2D;

// Textures made ahead for render targets, so that a scene's build or a
// button's press that needs a target (a decoration layer, the picture
// handed to the next scene, the studio's canvas) takes one ready instead of
// making it: a new texture's storage costs a software rasteriser some
// 1.5-2 ms of page faults, a reused one nothing. Spares are made one a
// frame, in frames that made no target of their own and play no
// transition, so the cost lands where little else happens. Only render
// targets take them; their first clear makes a taken spare as new.
//
// One size is kept for the whole run (keep); a scene that knows what its
// next steps will need says so while it is on stage (WhileOnStage): more
// of another size, or none of the run's own when nothing before the next
// scenes' builds can take them.
namespace RenderTargetSpares {

// Keeps `count` spares of width x height points from now on (0: none).
void keep(float width, float height, int count);

// Spares wanted while a node is on stage: in the running scene, or in the
// scene a running transition brings in. Off stage, and as soon as its scene
// starts to leave, they are dropped; the wish itself goes with this object,
// a member of the node that asks.
class WhileOnStage {
public:
    WhileOnStage() = default;
    ~WhileOnStage();
    WhileOnStage(const WhileOnStage&) = delete;
    WhileOnStage& operator=(const WhileOnStage&) = delete;

    // `count` spares of width x height points while `owner` is on stage;
    // asks again with each call. For a size of its own, 0 asks for none;
    // for the run's size, the count replaces the run's own while it is on
    // stage (two wishes on stage at once: the larger).
    void keep(const Node* owner, float width, float height, int count);
    // None of the run's own size while `owner` is on stage.
    void forgoRunSpares(const Node* owner);

    const Node* owner() const { return owner_; }
    int pixelsWide() const { return wide_; }
    int pixelsHigh() const { return high_; }
    int count() const { return count_; }

private:
    const Node* owner_ = nullptr;
    int wide_ = 0, high_ = 0, count_ = 0;
};

// A spare of that size in pixels, or null.
RefPtr<Texture2D> take(int pixelsWide, int pixelsHigh);

// Noted by every render target as it is made, from a spare or not.
void noteTargetMade();

// Once a frame, before drawing `running`: drops the spares no longer
// wanted, from the second frame of a new running scene on. Not after
// drawing: llvmpipe would first finish drawing the frame, on the calling
// thread, before it let go of a texture.
void beforeFrame(Scene* running);

// Once a frame, after drawing `running`: makes one spare when one is missing.
void afterFrame(Scene* running);

// How many spares are ready now, of any size or of this one in pixels.
int ready();
int ready(int pixelsWide, int pixelsHigh);

// Drops every spare (the renderer going away, tests).
void clear();

} // namespace RenderTargetSpares

} // namespace eng
