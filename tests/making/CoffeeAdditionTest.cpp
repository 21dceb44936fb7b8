/*
 * Runs one test over four pairs of coffee kind and temperature, checking that the pair decides
 * which button is offered and how long its pour lasts. Each run stores the pair, opens the scene,
 * presses the offered button and looks at the stream, the pictures and next just before and just
 * after the cross-fade ends.
 */
#include "making/coffee/CF_AddMaterial.h"

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "shell/GameSharedService.h"
#include "tests/choice/ChoiceFixture.h"

namespace {

using choice_test::ChoiceTest;

struct Choice {
    int kind, temperature;
    const char* offered; // which of the four buttons
    float fadeSeconds;
};

class CoffeeAddition : public ChoiceTest, public ::testing::WithParamInterface<Choice> {
protected:
    // Both choices must be stored before scene() builds the layer. Null means the stage holds no
    // such layer, which the test asserts against.
    CF_AddMaterial* open() {
        GameSharedService* shared = GameSharedService::getGameInstance();
        shared->coffeeKind = GetParam().kind;
        shared->coffeeTemperature = GetParam().temperature;
        run(CF_AddMaterial::scene());
        for (eng::Node* child : stage()->getChildren())
            if (auto* layer = dynamic_cast<CF_AddMaterial*>(child)) return layer;
        return nullptr;
    }
    // A name that matches none of the first three gives the cold milk button, so a misspelt name
    // is not reported here.
    static eng::MenuItem* button(CF_AddMaterial* s, const std::string& name) {
        if (name == "hot water") return s->getHotWaterItem();
        if (name == "hot milk") return s->getHotMilkItem();
        if (name == "cold water") return s->getColdWaterItem();
        return s->getColdMilkItem();
    }
};

// Exactly one button, chosen by both choices; it works once; the stream
// runs until the cross-fade has ended, then it is hidden and next shows.
TEST_P(CoffeeAddition, OneButtonPoursOnceUntilTheFadeEnds) {
    CF_AddMaterial* s = open();
    ASSERT_NE(s, nullptr);
    int shown = 0;
    for (const char* name : {"hot water", "hot milk", "cold water", "cold milk"}) {
        eng::MenuItem* item = button(s, name);
        ASSERT_NE(item, nullptr) << name;
        shown += item->isVisible();
        EXPECT_EQ(item->isVisible(), std::string(name) == GetParam().offered) << name;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(s->getNextItem()->isVisible());

    eng::MenuItem* offered = button(s, GetParam().offered);
    // Pressing puts a new sprite behind getCoffeeSprite(), so the old one is kept here to see it
    // faded out at the end.
    eng::Sprite* before = s->getCoffeeSprite();
    offered->activate();
    ASSERT_NE(s->activeStream(), nullptr);
    EXPECT_NE(s->getCoffeeSprite(), before);
    EXPECT_FALSE(offered->isEnabled()); // a second press pours nothing more
    // For a 2 s fade the checks fall at 1.8 s and 2.1 s, for a 3 s fade at 2.8 s and 3.1 s.
    seconds(GetParam().fadeSeconds - 0.2f);
    EXPECT_TRUE(s->activeStream()->isVisible());
    EXPECT_FALSE(s->getNextItem()->isVisible());
    seconds(0.3f);
    EXPECT_FALSE(s->activeStream()->isVisible());
    EXPECT_TRUE(s->getNextItem()->isVisible());
    EXPECT_EQ(s->getCoffeeSprite()->getOpacity(), 255);
    EXPECT_EQ(before->getOpacity(), 0);
}

// Kind 10003 is offered milk and 10004 water; temperature 10005 makes it hot with a 2 s fade,
// 10006 cold with 3 s.
INSTANTIATE_TEST_SUITE_P(Choices, CoffeeAddition,
                         ::testing::Values(Choice{10003, 10005, "hot milk", 2}, Choice{10004, 10005, "hot water", 2},
                                           Choice{10003, 10006, "cold milk", 3},
                                           Choice{10004, 10006, "cold water", 3}));

} // namespace
