/*
 * Computes a run of growing strip widths and turns them into a sprite and an animation cut from
 * one texture. Both use the same widths, so the sprite's first look is also the animation's first
 * frame.
 */
#include "making/smoothie/CreamWipe.h"

#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace CreamWipe {

std::vector<int> stripWidths(bool fromZero, int pictureWidth) {
    std::vector<int> widths;
    const int width = std::max(0, pictureWidth);
    // From zero there are 51 widths, lasting 2.04 s, otherwise 50, lasting 2 s. The list is never
    // empty, which front() in create relies on.
    for (int k = fromZero ? 0 : kStep; k <= kStripWidth; k += kStep) widths.push_back(std::min(k, width));
    return widths;
}

Sprite* create(const char* file, bool fromZero, Animate** animation) {
    if (animation) *animation = nullptr;
    Texture2D* texture = TextureCache::instance().addImage(file ? file : "");
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    const int w = static_cast<int>(std::floor(size.width));
    const int h = static_cast<int>(std::floor(size.height));
    // For a picture 400 wide, k = 5 cuts from x = 395; the clamped widths keep x from going below
    // 0.
    const auto strip = [&](int k) {
        return Rect(static_cast<float>(w - k), 0, static_cast<float>(k), static_cast<float>(h));
    };

    const std::vector<int> widths = stripWidths(fromZero, w);
    Sprite* sprite = Sprite::createWithTexture(texture, strip(widths.front()));
    if (!sprite || !animation) return sprite;
    Animation* frames = Animation::create();
    if (!frames) return sprite;
    for (int k : widths) frames->addSpriteFrameWithTexture(texture, strip(k));
    frames->setDelayPerUnit(kFrameSeconds);
    frames->setRestoreOriginalFrame(false);
    *animation = Animate::create(frames);
    return sprite;
}

} // namespace CreamWipe
