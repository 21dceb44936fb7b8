/*
 * Builds sprite animations from lists of picture files: one action with a fixed number of loops,
 * or a single pass wrapped to repeat without end.
 */
#include "making/kit/FrameAnimations.h"

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"

namespace MakingKit {

eng::Animate* animateFiles(const std::vector<std::string>& files, float delay, unsigned loops) {
    eng::Animation* animation = eng::Animation::create();
    if (!animation) return nullptr;
    for (const std::string& file : files) animation->addSpriteFrameWithFileName(file);
    animation->setDelayPerUnit(delay);
    animation->setLoops(loops);
    animation->setRestoreOriginalFrame(false);
    return eng::Animate::create(animation);
}

eng::ActionInterval* loopFiles(const std::vector<std::string>& files, float delay) {
    eng::Animate* once = animateFiles(files, delay);
    // A pass that could not be made comes back as null, not wrapped.
    return once ? eng::RepeatForever::create(once) : nullptr;
}

} // namespace MakingKit
