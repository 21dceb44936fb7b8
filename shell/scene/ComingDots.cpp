#include "shell/scene/ComingDots.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace eng;

namespace {
// One hop, and the pause between one dot's hop and the next one's.
constexpr float kHopSeconds = 0.42f;
constexpr float kStaggerSeconds = 0.14f;
} // namespace

Node* makeComingDots(const std::vector<std::string>& pictures, float size, float spacing) {
    Node* row = Node::create();
    if (!row) return nullptr;
    const int count = static_cast<int>(pictures.size());
    const float cycle = kHopSeconds + count * kStaggerSeconds;
    int made = 0;
    for (int i = 0; i < count; ++i) {
        Sprite* dot = Sprite::create(pictures[i]);
        if (!dot) continue;
        const float width = dot->getContentSize().width;
        if (width > 0) dot->setScale(size / width);
        dot->setPosition((i - (count - 1) / 2.0f) * spacing, 0);
        // The same cycle for every dot, each hopping a little after the one before.
        const float before = i * kStaggerSeconds;
        dot->runAction(RepeatForever::create(Sequence::create({
            DelayTime::create(before),
            JumpBy::create(kHopSeconds, Vec2(), size * 0.6f, 1),
            DelayTime::create(cycle - kHopSeconds - before),
        })));
        row->addChild(dot);
        ++made;
    }
    return made ? row : nullptr;
}
