/*
 * Plays the bite sound, cuts the same mouth shape out of each picture passed in and scatters
 * crumbs at the finger.
 */
#include "presentation/display/DisplayBites.h"

#include "engine/audio/AudioEngine.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"

using namespace eng;

namespace DisplayBites {

void bite(std::initializer_list<RenderTexture*> pictures, Vec2 inPictures, Node* crumbsParent, Vec2 crumbsAt,
          int crumbsZ) {
    AudioEngine::instance().playEffect("bite.mp3");
    // One mouth for every picture: it takes away what is under it and adds nothing.
    if (Sprite* mouth = Sprite::create("mouth.png")) {
        mouth->setBlendFunc(kBlendErase);
        mouth->setPosition(inPictures);
        // One sprite at one position serves all the pictures, so the holes line up between them;
        // null entries are skipped.
        for (RenderTexture* picture : pictures)
            if (picture) picture->drawNode(mouth);
    }
    if (!crumbsParent) return;
    if (ParticleSystem* crumbs = ParticleSystem::create("eat.plist")) {
        crumbs->setPosition(crumbsAt);
        // The emitter removes itself once finished, so repeated bites do not pile up nodes.
        crumbs->setAutoRemoveOnFinish(true);
        crumbsParent->addChild(crumbs, crumbsZ);
    }
}

} // namespace DisplayBites
