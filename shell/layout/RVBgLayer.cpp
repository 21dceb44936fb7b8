/*
 * Shows one picture, centred and scaled to cover the window. The factories and init methods all
 * end in initWithTexture, which creates the sprite; setBackground later changes only its texture.
 */
#include "shell/layout/RVBgLayer.h"

#include "engine/director/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "shell/layout/RVUtilities.h"
#include "shell/layout/DesignSize.h"

RVBgLayer* RVBgLayer::layerWithFile(const std::string& file) {
    return layerWithTexture(eng::TextureCache::instance().addImage(file));
}

RVBgLayer* RVBgLayer::layerWithTexture(eng::Texture2D* texture) {
    return eng::createWithInit(new RVBgLayer(), [&](RVBgLayer* l) { return l->initWithTexture(texture); });
}

bool RVBgLayer::initWithFile(const std::string& file) {
    return initWithTexture(eng::TextureCache::instance().addImage(file));
}

bool RVBgLayer::initWithTexture(eng::Texture2D* texture) {
    if (!Layer::init()) return false;
    // A missing picture leaves an empty sprite: the scene still builds.
    background_ = texture ? eng::Sprite::createWithTexture(texture) : eng::Sprite::create();
    if (!background_) return false;
    eng::Size win = eng::Director::instance().getWinSize();
    background_->setPosition(win.width * 0.5f, win.height * 0.5f);
    // The scale comes from the design box, not from the picture's own size. In a 640 by 1136
    // window it is max(2, 2.37), so a 320 by 480 picture becomes about 757 wide and loses some 59
    // at each side.
    background_->setScale(RVUtilities::calculateFillScaleTimes(kDesignSize));
    addChild(background_);
    return true;
}

void RVBgLayer::setBackground(const std::string& file) { setBackground(eng::TextureCache::instance().addImage(file)); }

void RVBgLayer::setBackground(eng::Texture2D* texture) {
    // A picture that failed to load leaves the present one on screen.
    if (background_ && texture) background_->setTexture(texture);
}

eng::Texture2D* RVBgLayer::getBackgroundTexture() const { return background_ ? background_->getTexture() : nullptr; }
