/*
 * Turns a frame list entry into numbers and checks them against limits. Reading tries one key name
 * and falls back to the other, refusing bad values; the fit test is separate, since it needs the
 * atlas's size. On failure the output may already be partly written, so callers must not use it.
 */
#include "engine/render/FrameGeometry.h"

#include "engine/image/Image.h"
#include "engine/render/Plist.h"

namespace eng {
namespace {

// The untrimmed size and the offset of a frame are in the atlas's pixels;
// an atlas is at most kMaxImageSide square, and this leaves room for
// generous trimming while keeping vertices sane.
constexpr float kMaxFrameExtent = 4.0f * kMaxImageSide;

// NaN fails both comparisons and so counts as out of range.
bool withinFrameExtent(float v) { return v >= -kMaxFrameExtent && v <= kMaxFrameExtent; }

} // namespace

bool readFrameGeometry(const PlistValue& entry, FrameGeometry& g) {
    if (!entry.isDict()) return false;
    const PlistValue& frame = entry["frame"].type != PlistValue::Type::None ? entry["frame"] : entry["textureRect"];
    if (!parsePlistRect(frame.asString(), g.rect)) return false;
    if (g.rect.size.width <= 0 || g.rect.size.height <= 0 || g.rect.origin.x < 0 || g.rect.origin.y < 0) return false;
    const PlistValue& offset = entry["offset"].type != PlistValue::Type::None ? entry["offset"] : entry["spriteOffset"];
    if (offset.type != PlistValue::Type::None && (!parsePlistVec2(offset.asString(), g.offset) ||
                                                  !withinFrameExtent(g.offset.x) || !withinFrameExtent(g.offset.y)))
        return false;
    const PlistValue& source =
        entry["sourceSize"].type != PlistValue::Type::None ? entry["sourceSize"] : entry["spriteSourceSize"];
    // Without a source size the frame counts as untrimmed.
    if (source.type == PlistValue::Type::None) g.source = g.rect.size;
    else if (!parsePlistSize(source.asString(), g.source) || g.source.width <= 0 || g.source.height <= 0 ||
             !withinFrameExtent(g.source.width) || !withinFrameExtent(g.source.height))
        return false;
    g.rotated =
        entry["rotated"].type != PlistValue::Type::None ? entry["rotated"].asBool() : entry["textureRotated"].asBool();
    return true;
}

bool frameFitsIn(const FrameGeometry& g, int atlasW, int atlasH) {
    // The rectangle keeps the unrotated size: 30 by 50 rotated at x = 480 reaches 530, too wide
    // for a 512 atlas.
    const float w = g.rotated ? g.rect.size.height : g.rect.size.width;
    const float h = g.rotated ? g.rect.size.width : g.rect.size.height;
    return g.rect.origin.x + w <= atlasW && g.rect.origin.y + h <= atlasH;
}

} // namespace eng
