/*
 * Builds a bubble sprite with one label as its child. Both the first text and later ones are keys
 * looked up in RVLanguages, so a key without an entry is shown as it stands.
 */
#include "shell/languages/KWMessageSprite.h"

#include "engine/actions/Actions.h"
#include "engine/render/text/Label.h"
#include "shell/languages/RVLanguages.h"

KWMessageSprite* KWMessageSprite::spriteWithImageAndText(const std::string& image, const std::string& key) {
    return eng::createWithInit(new KWMessageSprite(),
                               [&](KWMessageSprite* s) { return s->initWithImageAndText(image, key); });
}

bool KWMessageSprite::initWithImageAndText(const std::string& image, const std::string& key) {
    if (!initWithFile(image)) return false;
    eng::Size size = getContentSize();
    std::string text = RVSupports::RVLanguages::curLanguages()->valueForString(key);
    // The text box leaves 30 points free at the left and right and 10 above and below: a 200 by
    // 100 bubble gives a 140 by 80 box.
    label_ = eng::Label::create(text, "Aria", 20, eng::Size(size.width - 60, size.height - 20), eng::TextHAlign::Center,
                                eng::TextVAlign::Center);
    if (!label_) return false;
    label_->setColor(eng::Color3B{104, 81, 51});
    label_->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(label_);
    return true;
}

void KWMessageSprite::setText(const std::string& key) {
    if (label_) label_->setString(RVSupports::RVLanguages::curLanguages()->valueForString(key));
}

void KWMessageSprite::fadeIn() {
    runAction(eng::FadeIn::create(0.3f));
    // The label gets an action of its own, with the bubble's duration so that both finish
    // together.
    if (label_) label_->runAction(eng::FadeIn::create(0.3f));
}

void KWMessageSprite::fadeOut() {
    runAction(eng::FadeOut::create(0.3f));
    if (label_) label_->runAction(eng::FadeOut::create(0.3f));
}
