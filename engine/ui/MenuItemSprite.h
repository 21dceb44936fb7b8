#pragma once

#include "engine/ui/MenuItem.h"

namespace eng {

// An item that shows one of up to three nodes: the normal picture, the
// selected one while the finger is on it (the normal one when there is
// none) and the disabled one while disabled (the normal one when there is
// none). Its size is the normal picture's. Any node may serve as a picture.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* getNormalImage() const { return normal_; }
    void setNormalImage(Node* image);
    Node* getSelectedImage() const { return selected_; }
    void setSelectedImage(Node* image);
    Node* getDisabledImage() const { return disabled_; }
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    // Children of the item, so owned through it.
    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

} // namespace eng
