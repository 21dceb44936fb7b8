#include "engine/render/TargetJournal.h"

#include "engine/render/Renderer.h"

namespace eng {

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
    copy_ = Image{};
    forgetDrawings();
}

void TargetJournal::quads(const Texture2D* texture, BlendFunc blend, const Quad* quads, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) box_.add(quads[i]);
    if (wantsCopy_) return;
    // Another target's pixels will have changed by the time of a replay.
    if (texture->isRenderTarget() || quads_.size() + count > kMaxQuads) {
        cannotReplay();
        return;
    }
    Op* last = ops_.empty() ? nullptr : &ops_.back();
    if (last && last->kind == Kind::Quads && last->texture.get() == texture && last->blend == blend &&
        last->first + last->count == quads_.size()) {
        last->count += count;
    } else {
        Op op;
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

void TargetJournal::copied(Image part, int x, int y) {
    forgetDrawings();
    copy_ = std::move(part);
    copyX_ = x;
    copyY_ = y;
}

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
    return copy_.pixels.size() + quads_.capacity() * sizeof(Quad) + ops_.capacity() * sizeof(Op);
}

} // namespace eng
