/*
 * Builds message bubbles from the packaged pictures and hint texts and inspects the label inside
 * them. A bubble is made from a picture name and a text key, and setText can later give it another
 * key. The tests cover the label's layout and style, the key lookup, and a picture that does not
 * exist.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/render/text/Label.h"
#include "shell/languages/KWMessageSprite.h"
#include "shell/languages/RVLanguages.h"

#include <gtest/gtest.h>

using eng::RefPtr;

namespace {
// The packaged pictures and strings, no GL context; every bubble is gone at the end.
class MessageBubbleTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The pool goes first, so that objects waiting in it let go of their textures before the
        // cache is emptied.
        eng::AutoreleasePool::instance().drain();
        eng::TextureCache::instance().removeAllTextures();
    }
};
} // namespace

TEST_F(MessageBubbleTest, TheTextSitsCentredInTheBubbleInItsOwnFontAndColour) {
    RefPtr<KWMessageSprite> bubble(KWMessageSprite::spriteWithImageAndText("ui_srk.png", "put_ice_into_glass"));
    ASSERT_TRUE(bubble);
    eng::Label* label = bubble->getLabel();
    ASSERT_NE(label, nullptr);
    const eng::Size s = bubble->getContentSize();
    // The label is 60 narrower than the bubble, so a smaller picture would make its width zero or
    // negative.
    ASSERT_GT(s.width, 60);
    EXPECT_EQ(label->getParent(), bubble.get());
    EXPECT_EQ(label->getFontName(), "Aria");
    EXPECT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getColor(), (eng::Color3B{104, 81, 51}));
    EXPECT_EQ(label->getDimensions(), eng::Size(s.width - 60, s.height - 20));
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlign::Center);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlign::Center);
    EXPECT_EQ(label->getPosition(), eng::Vec2(s.width / 2, s.height / 2));
}

TEST_F(MessageBubbleTest, KeysShowTheirTextOrThemselves) {
    auto* table = RVSupports::RVLanguages::curLanguages();
    struct Case {
        const char* key;
        std::string shown;
    };
    // Expected texts come from the table itself, so the test holds in any language and survives
    // rewording.
    const Case cases[] = {
        {"put_ice_into_glass", table->valueForString("put_ice_into_glass")},
        {"tap_to_eat", table->valueForString("tap_to_eat")},
        {"no_such_hint", "no_such_hint"},
    };
    // An unknown key is shown as itself, so without this check the loop would also pass with an
    // empty table.
    EXPECT_NE(cases[0].shown, "put_ice_into_glass") << "the hint file was not read";
    RefPtr<KWMessageSprite> bubble(KWMessageSprite::spriteWithImageAndText("ui_srk.png", "pour_the_coffee"));
    ASSERT_TRUE(bubble);
    for (const Case& c : cases) {
        bubble->setText(c.key);
        EXPECT_EQ(bubble->getLabel()->getString(), c.shown) << c.key;
    }
}

TEST_F(MessageBubbleTest, NoBubbleWithoutItsPicture) {
    EXPECT_EQ(KWMessageSprite::spriteWithImageAndText("no_such_bubble.png", "tap_to_eat"), nullptr);
}
