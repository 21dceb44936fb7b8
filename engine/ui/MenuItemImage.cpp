/*
 * Turns file names and sprite frames into sprite nodes and hands them to the base class, both at
 * creation and when a single picture is replaced later. Both creation paths end in
 * initWithNormalImage, and the file and frame setters share the two helpers below.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/render/Sprite.h"

namespace eng {

namespace {

// An empty name means "no picture" and gives null without trying to load a file.
Node* spriteFromFile(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

Node* spriteFromFrame(SpriteFrame* frame) { return frame ? Sprite::createWithSpriteFrame(frame) : nullptr; }

} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    // Passing an empty disabled name selects the overload with three pictures, so the item simply
    // has no disabled picture of its own.
    return create(normalFile, selectedFile, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    return createWithInit(new MenuItemImage(), [&](MenuItemImage* item) {
        return item->initWithNormalImage(normalFile, selectedFile, disabledFile, std::move(callback));
    });
}

bool MenuItemImage::initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                        const std::string& disabledFile, Callback callback) {
    return initWithNormalSprite(spriteFromFile(normalFile), spriteFromFile(selectedFile), spriteFromFile(disabledFile),
                                std::move(callback));
}

// These setters build the new node first and pass it on; an empty name or a null frame passes
// null, which takes the picture away.
void MenuItemImage::setNormalImageFile(const std::string& file) { setNormalImage(spriteFromFile(file)); }
void MenuItemImage::setSelectedImageFile(const std::string& file) { setSelectedImage(spriteFromFile(file)); }
void MenuItemImage::setDisabledImageFile(const std::string& file) { setDisabledImage(spriteFromFile(file)); }
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) { setNormalImage(spriteFromFrame(frame)); }
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) { setSelectedImage(spriteFromFrame(frame)); }
void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) { setDisabledImage(spriteFromFrame(frame)); }

} // namespace eng
