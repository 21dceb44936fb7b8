#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/image/Image.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Vertex.h"

#include <cstddef>
#include <vector>

namespace eng {

class Renderer;

// A part of a render target's picture with its runs of transparent pixels
// left out (decoration layers and flattened food are mostly transparent):
// rows as GL stores them, bottom first, premultiplied.
class PackedPicture {
public:
    PackedPicture() = default;
    PackedPicture(int x, int y, int width, int height) : x_(x), y_(y), width_(width), height_(height) {}
    // Row `row` (0: the part's bottom one) of width() pixels.
    void addRow(int row, const std::uint8_t* rgba);
    // The whole part again, transparent where nothing was kept.
    std::vector<std::uint8_t> unpacked() const;
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t bytes() const { return spans_.capacity() * sizeof(Span) + pixels_.capacity(); }

private:
    struct Span {
        int row, x, length;
    };
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    std::vector<Span> spans_;
    std::vector<std::uint8_t> pixels_;
};

// What a render target holds, kept so that a new GL context can be given
// the same pixels: the colour of its last clear, a copy of its picture
// when one was taken, and every drawing since, replayed in order. A
// browser reports a lost context after the fact, so nothing can be read
// back then; instead the drawings are kept as they are made, which costs
// a copy of the quads, and a copy of the picture is read back only when
// the drawings could not be replayed: one drew another target (whose
// pixels will have changed by then) or they grew past kMaxQuads; and
// only the part drawn on since the last clear is copied.
class TargetJournal {
public:
    static constexpr std::size_t kMaxQuads = 4096;

    // The whole target is now this colour: what came before is gone.
    void cleared(Color4F colour);
    void quads(const Texture2D* texture, BlendFunc blend, const Quad* quads, std::size_t count);
    void clipMask(float alphaThreshold, bool inverted);
    void clipContent();
    void clipEnd();
    // Drawing the journal cannot replay, a picture to read back as the
    // target closes.
    void cannotReplay() { wantsCopy_ = true; }
    bool wantsCopy() const { return wantsCopy_; }
    // Where anything was drawn since the last clear, in the target's
    // points: all a copy needs to hold (the rest is the clear colour).
    const QuadBox& drawnBox() const { return box_; }
    // The target's pixels over a part of it replace the drawings.
    void copied(PackedPicture part);

    Color4F clearColour() const { return clear_; }
    const PackedPicture& copy() const { return copy_; }
    // Draws the kept drawings into the renderer's current target, which
    // holds the clear colour and the copy already.
    void replay(Renderer& renderer) const;
    // Memory the journal holds: the copy and the quads.
    std::size_t bytes() const;

private:
    enum class Kind { Quads, ClipMask, ClipContent, ClipEnd };
    struct Op {
        Kind kind = Kind::Quads;
        RefPtr<Texture2D> texture;
        BlendFunc blend;
        std::size_t first = 0, count = 0;
        float alphaThreshold = 0;
        bool inverted = false;
    };
    void forgetDrawings();

    Color4F clear_{0, 0, 0, 0};
    QuadBox box_;
    PackedPicture copy_;
    std::vector<Op> ops_;
    std::vector<Quad> quads_;
    bool wantsCopy_ = false;
};

} // namespace eng
