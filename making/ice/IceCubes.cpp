/*
 * Loads all the cube pictures before touching the glass, so a set that fails to load leaves no
 * cube behind in it. The cubes are then spread around the drop point, and each runs its own
 * animation. Only the first one carries the call-back, so the caller hears once, however the drop
 * goes.
 */
#include "making/ice/IceCubes.h"

#include "choice/widgets/kit/ChoiceKit.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "props/beverage/BeverageContainerSprite.h"

#include <vector>

using namespace eng;

namespace IceCubes {

void drop(BeverageContainerSprite* glass, Vec2 where, int zOrder, std::function<void()> firstDone) {
    const int count = BeverageContainerSprite::kIceCubeCount;
    std::vector<Sprite*> cubes;
    // A null glass makes no cubes, so it ends in the same early return as a picture that fails to
    // load. There the call-back runs before drop itself returns.
    for (int i = 0; glass && i < count; ++i) {
        Sprite* cube = Sprite::create(ChoiceKit::numbered("too_bkt_%d.png", i + 1));
        if (!cube) break;
        cubes.push_back(cube);
    }
    if (static_cast<int>(cubes.size()) != count) {
        if (firstDone) firstDone();
        return;
    }
    const float hc = glass->getContentSize().height;
    for (int i = 0; i < count; ++i) {
        Sprite* cube = cubes[i];
        const float w = cube->getContentSize().width;
        // Shares of the cube's width: with w = 40 the second cube sits 16 left and 6 up, the third
        // 8 left and 12 down. The table has four entries, so count may not be larger.
        const Vec2 offsets[] = {Vec2(0, 0), Vec2(-0.4f * w, 0.15f * w), Vec2(-0.2f * w, -0.3f * w),
                                Vec2(0.2f * w, -0.15f * w)};
        cube->setPosition(where + offsets[i]);
        glass->addChild(cube, zOrder, BeverageContainerSprite::kFirstIceCubeTag + i);
        // In a glass 200 high each of the two moves lifts a cube 16, so 32 in all; the third cube
        // rises 34. The two moves last as long as the shrink and turn, 0.5 s.
        const float k = i == 2 ? 0.085f : 0.08f;
        FiniteTimeAction* bob = Spawn::create({
            ScaleTo::create(kHopSeconds, 0.9f),
            RotateBy::create(kHopSeconds, -30),
            Sequence::create({
                MoveBy::create(kBobSeconds, Vec2(-7, k * hc)),
                MoveBy::create(kBobSeconds, Vec2(10, k * hc)),
            }),
        });
        if (i == 0 && firstDone) cube->runAction(Sequence::create({bob, CallFunc::create(std::move(firstDone))}));
        else cube->runAction(bob);
    }
}

} // namespace IceCubes
