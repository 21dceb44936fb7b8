#pragma once

#include "engine/ui/MenuItemSprite.h"

#include <string>

namespace eng {

class SpriteFrame;

// A MenuItemSprite whose pictures are sprites made from picture files or
// sprite frames. A picture that cannot be loaded is simply not shown; an
// item without a normal picture has no size and cannot be picked.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback = {});
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback = {});
    bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                             const std::string& disabledFile, Callback callback);

    // Replace one picture in place ("" removes it).
    void setNormalImageFile(const std::string& file);
    void setSelectedImageFile(const std::string& file);
    void setDisabledImageFile(const std::string& file);
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

protected:
    MenuItemImage() = default;
};

} // namespace eng
