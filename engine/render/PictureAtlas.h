#pragma once

#include <string>
#include <vector>

namespace eng {

class Node;
class SpriteFrame;

// Small pictures packed together into shared textures (pages), so that a
// node tree showing many of them (the cells of a choice grid) draws them
// in one go instead of one draw call a picture.
//
// Packing costs the main thread only the files' headers: the pages are
// laid out from the pictures' sizes at once, and their pixels are decoded
// and copied into place on the picture workers (ImageWorkers), then
// uploaded as they become ready or, at the latest, when first drawn. Each
// packed picture becomes a sprite frame named after its file in the
// SpriteFrameCache; frames, and with them their pages, go with the
// director's purge once no sprite shows them.
namespace PictureAtlas {

// Largest side, in pixels, of a picture worth packing; larger ones, and
// missing or unreadable ones, are left out.
inline constexpr int kMaxPackedSide = 512;
// Side of a page in pixels (the last page of a pack is cut to what it holds).
inline constexpr int kPageSide = 1024;

// Packs those of the pictures that are not frames already. Returns how
// many it packed.
int pack(const std::vector<std::string>& pictures);

// Packs the pictures that sprites in the tree under root (root included)
// show whole from files of the texture cache, and shows each of them from
// its packed frame instead, looking just the same. A cached picture that no
// longer shows anywhere leaves the cache. Returns how many sprites it
// changed. For a tree built at once and drawn together (a grid of cells):
// its pictures then share one or a few textures.
int packSprites(Node* root);

// The picture's frame when it has been packed (or a frame list has a frame
// of that name), null otherwise.
SpriteFrame* frameFor(const std::string& picture);

// The picture's frame when it has been packed here, null otherwise (a
// frame list's frame of that name may show another picture).
SpriteFrame* packedFrameFor(const std::string& picture);

} // namespace PictureAtlas

} // namespace eng
