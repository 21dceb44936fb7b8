#include "engine/render/PictureAtlas.h"

#include "engine/base/ContentScale.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageWorkers.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace eng::PictureAtlas {
namespace {

// Each picture's edge pixels are repeated this far around it, so that
// filtering at its edge (a cell scaled while it pops in) samples the
// picture itself, never a neighbour.
constexpr int kBorder = 1;
// The source name of pages, telling packed frames from frame lists' frames.
const char* const kPageName = "packed pictures";

struct Placed {
    std::string name;
    std::string path;
    std::string bytes;                // the file, until its decoding is queued (else read there)
    std::shared_ptr<ImageJob> pixels; // its texture pixels, made on a worker
    int width = 0, height = 0;
    int x = 0, y = 0; // top-left of the picture itself, inside its border
};

struct Page {
    std::vector<Placed> pictures;
    int width = 0, height = 0;
};

// Copies a premultiplied RGBA picture into the page at (x, y), its edges
// repeated kBorder pixels outwards.
void blit(Image& page, const Image& picture, int x, int y) {
    const std::size_t pageRow = page.rowBytes();
    for (int r = -kBorder; r < picture.height + kBorder; ++r) {
        const int from = std::clamp(r, 0, picture.height - 1);
        const std::uint8_t* src = picture.pixels.data() + static_cast<std::size_t>(from) * picture.rowBytes();
        std::uint8_t* dst = page.pixels.data() + static_cast<std::size_t>(y + r) * pageRow + x * 4;
        std::memcpy(dst, src, picture.rowBytes());
        for (int b = 1; b <= kBorder; ++b) {
            std::memcpy(dst - b * 4, src, 4);
            std::memcpy(dst + (picture.width - 1 + b) * 4, src + (picture.width - 1) * 4, 4);
        }
    }
}

Image composePage(int width, int height, const std::vector<Placed>& pictures) {
    Image page = Image::blank(width, height, 4);
    for (const Placed& p : pictures) {
        // Decoded by whichever worker got to it first, or here.
        const Image picture = p.pixels ? p.pixels->take() : Image{};
        // Unreadable pixels leave the picture's place empty.
        if (picture.width == p.width && picture.height == p.height) blit(page, picture, p.x, p.y);
    }
    return page;
}

// Shelves of pictures, tallest first, filling pages left to right and top
// to bottom.
std::vector<Page> layOut(std::vector<Placed> pictures) {
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const Placed& a, const Placed& b) { return a.height > b.height; });
    std::vector<Page> pages;
    int x = 0, y = 0, shelf = 0;
    for (Placed& p : pictures) {
        const int w = p.width + 2 * kBorder, h = p.height + 2 * kBorder;
        if (x + w > kPageSide) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (pages.empty() || y + h > kPageSide) {
            pages.emplace_back();
            x = y = shelf = 0;
        }
        Page& page = pages.back();
        p.x = x + kBorder;
        p.y = y + kBorder;
        x += w;
        shelf = std::max(shelf, h);
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + h);
        page.pictures.push_back(std::move(p));
    }
    return pages;
}

// The cached picture a sprite shows whole, if it does.
Texture2D* wholeCachedPicture(Sprite* sprite) {
    Texture2D* t = sprite->getTexture();
    if (!t || t->getSourceName().empty() || sprite->isTextureRectRotated()) return nullptr;
    if (TextureCache::instance().textureForKey(t->getSourceName()) != t) return nullptr;
    const Rect whole(Vec2(), t->getContentSize());
    return sprite->getTextureRect() == whole && sprite->getContentSize() == whole.size ? t : nullptr;
}

void collectSprites(Node* node, std::vector<Sprite*>& out) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) out.push_back(sprite);
    for (Node* child : node->getChildren()) collectSprites(child, out);
}

} // namespace

int pack(const std::vector<std::string>& pictures) {
    // Without a context there is nothing to draw from: sprites keep their files.
    if (!gl::isContextCurrent()) return 0;
    auto& frames = SpriteFrameCache::instance();
    auto& files = FileUtils::instance();
    std::vector<Placed> todo;
    std::unordered_set<std::string> seen;
    for (const std::string& name : pictures) {
        if (name.empty() || !seen.insert(name).second || frames.spriteFrameByName(name)) continue;
        const std::string path = files.fullPathForFilename(name);
        if (path.empty()) continue;
        Placed p;
        p.name = name;
        p.path = path;
        if (const Texture2D* cached = TextureCache::instance().textureForKey(path)) {
            // Its size is known from its header already: the worker reads the file.
            p.width = cached->getPixelsWide();
            p.height = cached->getPixelsHigh();
        } else {
            if (files.readString(path, p.bytes) != FileUtils::ReadResult::Read) continue;
            const auto* data = reinterpret_cast<const std::uint8_t*>(p.bytes.data());
            if (!readImageSize(data, p.bytes.size(), p.width, p.height)) continue;
        }
        if (p.width > kMaxPackedSide || p.height > kMaxPackedSide) continue;
        todo.push_back(std::move(p));
    }

    int packed = 0;
    constexpr float s = static_cast<float>(kContentScale);
    for (Page& page : layOut(std::move(todo))) {
        struct Spot {
            std::string name;
            Rect rect;
        };
        std::vector<Spot> spots;
        // Each picture its own job, so that every worker decodes a share of
        // the page (a grid of sixty stickers took one worker 15 ms); the
        // page's job, costlier, begins first and takes them as they come.
        for (Placed& p : page.pictures) {
            spots.push_back({p.name, Rect(p.x / s, p.y / s, p.width / s, p.height / s)});
            p.pixels = ImageWorkers::instance().submit(
                [bytes = std::move(p.bytes), path = p.path]() mutable {
                    if (bytes.empty()) FileUtils::instance().readString(path, bytes);
                    return texturePixels(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
                },
                static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
        }
        const std::size_t cost = static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height);
        // Where each picture went, to pack the page again in a new GL context.
        std::vector<Placed> places;
        for (const Placed& p : page.pictures) {
            Placed spot;
            spot.path = p.path;
            spot.width = p.width;
            spot.height = p.height;
            spot.x = p.x;
            spot.y = p.y;
            places.push_back(std::move(spot));
        }
        auto pixels = ImageWorkers::instance().submit(
            [w = page.width, h = page.height, list = std::move(page.pictures)] { return composePage(w, h, list); },
            cost);
        Texture2D* texture = Texture2D::createPending(page.width, page.height, pixels);
        if (!texture) {
            pixels->cancel();
            for (const Placed& p : page.pictures) p.pixels->cancel();
            continue;
        }
        texture->setSourceName(kPageName);
        texture->setRemake([w = page.width, h = page.height, places = std::move(places), cost] {
            return ImageWorkers::instance().submit(
                [w, h, list = places]() mutable {
                    for (Placed& p : list) {
                        FileUtils::instance().readString(p.path, p.bytes);
                        const auto* data = reinterpret_cast<const std::uint8_t*>(p.bytes.data());
                        p.pixels =
                            std::make_shared<ImageJob>([image = texturePixels(data, p.bytes.size())] { return image; });
                    }
                    return composePage(w, h, list);
                },
                cost);
        });
        for (const Spot& spot : spots) {
            SpriteFrame* frame = SpriteFrame::create(texture, spot.rect, false, Vec2(), spot.rect.size);
            if (!frame) continue;
            frames.addSpriteFrame(frame, spot.name);
            ++packed;
        }
        TextureCache::instance().uploadWhenReady(texture);
    }
    return packed;
}

int packSprites(Node* root) {
    if (!root) return 0;
    std::vector<Sprite*> sprites;
    collectSprites(root, sprites);
    std::vector<Sprite*> whole;
    std::vector<std::string> names;
    for (Sprite* s : sprites) {
        if (Texture2D* t = wholeCachedPicture(s)) {
            whole.push_back(s);
            names.push_back(t->getSourceName());
        }
    }
    if (whole.empty()) return 0;
    pack(names);
    int changed = 0;
    std::vector<Texture2D*> looseOnes;
    for (Sprite* s : whole) {
        Texture2D* loose = s->getTexture();
        SpriteFrame* frame = packedFrameFor(loose->getSourceName());
        if (!frame) continue;
        // Kept alive by the cache while the sprite lets go of it.
        if (std::find(looseOnes.begin(), looseOnes.end(), loose) == looseOnes.end()) looseOnes.push_back(loose);
        s->setDisplayFrame(frame);
        ++changed;
    }
    // Once every sprite has let go: a picture shown nowhere else is dropped
    // at once, its decoding with it.
    for (Texture2D* loose : looseOnes) TextureCache::instance().removeWhenUnused(loose);
    return changed;
}

SpriteFrame* frameFor(const std::string& picture) { return SpriteFrameCache::instance().spriteFrameByName(picture); }

SpriteFrame* packedFrameFor(const std::string& picture) {
    SpriteFrame* frame = frameFor(picture);
    return frame && frame->getTexture() && frame->getTexture()->getSourceName() == kPageName ? frame : nullptr;
}

} // namespace eng::PictureAtlas
