/*
 * Draws a pen icon as a stack of sprites described by a table, one row per pen kind. penIconColors
 * turns a kind and colour index into two colours, and addPenIcon applies them to the layers marked
 * for tinting. It returns those sprites so that a caller can recolour them later without
 * rebuilding the icon.
 */
#include "draw/resources/PenIcon.h"

#include "draw/resources/ResourcesLoader.h"
#include "engine/render/Sprite.h"

using namespace eng;

namespace ZarvelDraw {

namespace {

// Says which colour a layer takes and which field of PenIconTints reports it. kFirstAgain uses the
// first colour but is reported as `second`.
enum Tint { kPlain, kFirst, kSecond, kFirstAgain };

struct Layer {
    const char* frame;
    Tint tint;
};

// Only the first `count` layers are used; the rest of the array is empty.
struct Kind {
    Layer layers[3];
    int count;
};

// Bottom to top.
const Kind kKinds[5] = {
    {{{"draw_qbicd.png", kFirst}, {"draw_qbic.png", kPlain}}, 2},
    {{{"draw_ygbicd.png", kFirst}, {"draw_ygbic.png", kPlain}, {"draw_ygbicg.png", kFirstAgain}}, 3},
    {{{"draw_ssicd1.png", kFirst}, {"draw_ssicd2.png", kSecond}, {"draw_ssic.png", kPlain}}, 3},
    {{{"draw_fbicd.png", kFirst}, {"draw_fbic.png", kPlain}}, 2},
    {{{"draw_sbic.png", kPlain}}, 1},
};

} // namespace

PenIconTints addPenIcon(Node* parent, int kind, Color3B first, Color3B second, float scale) {
    PenIconTints tints;
    // The bound is the last row of kKinds, which has five.
    if (!parent || kind < 0 || kind > 4) return tints;
    const Size size = parent->getContentSize();
    for (int i = 0; i < kKinds[kind].count; ++i) {
        const Layer& layer = kKinds[kind].layers[i];
        Sprite* sprite = Sprite::createWithSpriteFrameName(layer.frame);
        if (!sprite) continue;
        sprite->setScale(scale);
        sprite->setPosition(size.width / 2, size.height / 2);
        parent->addChild(sprite);
        switch (layer.tint) {
        case kFirst:
            sprite->setColor(first);
            tints.first = sprite;
            break;
        case kSecond:
            sprite->setColor(second);
            tints.second = sprite;
            break;
        // For kind 1 the bottom layer goes to tints.first and the top one here to tints.second,
        // both in `first`; recolouring that icon means setting both.
        case kFirstAgain:
            sprite->setColor(first);
            tints.second = sprite;
            break;
        case kPlain: break;
        }
    }
    return tints;
}

void penIconColors(int kind, int colorIndex, Color3B& first, Color3B& second) {
    ResourcesLoader* r = resources();
    // White stays for an index out of range and for kind 4, whose single layer is not tinted.
    first = second = kWhite;
    if (colorIndex < 0 || colorIndex >= ResourcesLoader::kColorCount) return;
    if (kind == 2) {
        first = r->getDoubleColors()[colorIndex].first;
        second = r->getDoubleColors()[colorIndex].second;
    } else if (kind >= 0 && kind <= 3) {
        first = second = r->getUsedColors()[colorIndex];
    }
}

} // namespace ZarvelDraw
