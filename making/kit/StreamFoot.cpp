/*
 * Cuts a falling stream off at the liquid by showing only the upper part of its picture. The
 * surface is worked out in the stream parent's space, then turned into a picture length.
 */
#include "making/kit/StreamFoot.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "props/beverage/BeverageContainerSprite.h"

#include <algorithm>

using namespace eng;

namespace MakingKit {

void endStreamAt(Sprite* stream, float footY) {
    if (!stream || !stream->getTexture() || stream->getScaleY() <= 0) return;
    const Size whole = stream->getTexture()->getContentSize();
    // The picture is cut in its own points, hence the division: top at 400, foot at 250 and scale
    // 0.5 show 300 points. A foot above the top gives 0.
    const float length = std::clamp((stream->getPosition().y - footY) / stream->getScaleY(), 0.0f, whole.height);
    const Rect rect(0, 0, whole.width, length);
    if (!(stream->getTextureRect() == rect)) stream->setTextureRect(rect);
}

void endStreamAtSurface(Sprite* stream, const BeverageContainerSprite* glass, float surfaceBelowTop,
                        float insideBottom) {
    Node* parent = stream ? stream->getParent() : nullptr;
    Sprite* liquid = glass ? glass->getFirstBeverageSprite() : nullptr;
    if (!parent || !liquid) return;
    const float surface = parent
                              ->convertToNodeSpace(liquid->convertToWorldSpace(
                                  Vec2(0, liquid->getContentSize().height - surfaceBelowTop)))
                              .y;
    const float bottom = parent->convertToNodeSpace(glass->convertToWorldSpace(Vec2(0, insideBottom))).y;
    // The higher of the two wins, so a surface still below the glass's inside bottom does not pull
    // the stream through it.
    endStreamAt(stream, std::max(surface, bottom));
}

} // namespace MakingKit
