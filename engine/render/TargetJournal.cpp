/*
 * Records what is drawn into an offscreen target since its last clear or copy, so that the
 * contents can be produced again. Quads and clip steps are appended as ops in drawing order, with
 * the quads themselves in one shared array that the ops index. A clear or a packed copy of the
 * pixels becomes the new starting point and drops the ops before it. replay() sends the remaining
 * ops through the renderer.
 */
#include "engine/render/TargetJournal.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {
// Transparent runs shorter than this stay in a span: a span costs more.
constexpr int kShortGap = 8;

// Tests all four bytes, not just alpha: a pixel with zero alpha but some colour still adds light
// under premultiplied blending and must be kept.
bool transparent(const std::uint8_t* px) {
    std::uint32_t v;
    std::memcpy(&v, px, 4);
    return v == 0;
}
} // namespace

// Appends the row's spans and their pixels in step, an order unpacked() relies on. With opaque
// pixels at 2, 3, 9 and 20, the gap from 4 to 8 is short enough to keep, giving one span at 2 of
// length 8 and another at 20 of length 1.
void PackedPicture::addRow(int row, const std::uint8_t* rgba) {
    int i = 0;
    while (i < width_) {
        while (i < width_ && transparent(rgba + i * 4)) ++i;
        if (i >= width_) break;
        const int start = i;
        int last = i;
        for (int j = i + 1; j < width_ && j - last <= kShortGap; ++j)
            if (!transparent(rgba + j * 4)) last = j;
        spans_.push_back({row, start, last - start + 1});
        pixels_.insert(pixels_.end(), rgba + start * 4, rgba + (last + 1) * 4);
        i = last + 1;
    }
}

std::vector<std::uint8_t> PackedPicture::unpacked() const {
    // Starts as all zeros, so pixels no span covers come out transparent, just as addRow() found
    // them.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    std::size_t from = 0;
    for (const Span& s : spans_) {
        const std::size_t n = static_cast<std::size_t>(s.length) * 4;
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(from), n,
                    out.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(s.row) * width_ + s.x) * 4));
        from += n;
    }
    return out;
}

// clear() keeps the arrays' capacity for the next drawings; only an oversized quad array is
// released.
void TargetJournal::forgetDrawings() {
    ops_.clear();
    quads_.clear();
    // A target cleared or copied after many drawings gives their memory back.
    if (quads_.capacity() > kMaxQuads) std::vector<Quad>().swap(quads_);
    wantsCopy_ = false;
}

void TargetJournal::cleared(Color4F colour) {
    clear_ = colour;
    box_ = QuadBox{};
    copy_ = PackedPicture{};
    forgetDrawings();
}

void TargetJournal::quads(const Texture2D* texture, BlendFunc blend, const Quad* quads, std::size_t count) {
    // The box grows even when the quads are not recorded, so it still covers everything drawn
    // since the last clear.
    for (std::size_t i = 0; i < count; ++i) box_.add(quads[i]);
    if (wantsCopy_) return;
    // Another target's pixels will have changed by the time of a replay.
    if (texture->isRenderTarget() || quads_.size() + count > kMaxQuads) {
        cannotReplay();
        return;
    }
    Op* last = ops_.empty() ? nullptr : &ops_.back();
    // Extends the last op when texture and blend match and its quads end the array: 4 quads
    // followed by 2 more become one op of 6. A clip step in between prevents this, keeping quads
    // on their own side of it.
    if (last && last->kind == Kind::Quads && last->texture.get() == texture && last->blend == blend &&
        last->first + last->count == quads_.size()) {
        last->count += count;
    } else {
        Op op;
        // The op holds a reference, so the texture outlives its other owners until the drawings
        // are forgotten.
        op.texture = RefPtr<Texture2D>(const_cast<Texture2D*>(texture));
        op.blend = blend;
        op.first = quads_.size();
        op.count = count;
        ops_.push_back(std::move(op));
    }
    quads_.insert(quads_.end(), quads, quads + count);
}

void TargetJournal::clipMask(float alphaThreshold, bool inverted) {
    Op op;
    op.kind = Kind::ClipMask;
    op.alphaThreshold = alphaThreshold;
    op.inverted = inverted;
    ops_.push_back(std::move(op));
}

void TargetJournal::clipContent() {
    Op op;
    op.kind = Kind::ClipContent;
    ops_.push_back(std::move(op));
}

void TargetJournal::clipEnd() {
    Op op;
    op.kind = Kind::ClipEnd;
    ops_.push_back(std::move(op));
}

// The copy replaces the ops as the base for later ones; the clear colour and the box stay as they
// were.
void TargetJournal::copied(PackedPicture part) {
    forgetDrawings();
    // Copies are rare, and the quads before one were many.
    std::vector<Quad>().swap(quads_);
    copy_ = std::move(part);
}

// Neither clear_ nor copy_ is applied here; the caller has to put them in the target first.
void TargetJournal::replay(Renderer& renderer) const {
    for (const Op& op : ops_) {
        switch (op.kind) {
        case Kind::Quads: renderer.drawQuads(op.texture.get(), quads_.data() + op.first, op.count, op.blend); break;
        case Kind::ClipMask: renderer.beginClipMask(op.alphaThreshold, op.inverted); break;
        case Kind::ClipContent: renderer.beginClipContent(); break;
        case Kind::ClipEnd: renderer.endClip(); break;
        }
    }
}

std::size_t TargetJournal::bytes() const {
    // Counts capacity rather than size, so memory kept for reuse is included; the textures held by
    // ops are not.
    return copy_.bytes() + quads_.capacity() * sizeof(Quad) + ops_.capacity() * sizeof(Op);
}

} // namespace eng
