#pragma once

#include "engine/base/Ref.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/nineslice/NineSliceGeometry.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>
#include <vector>

namespace eng {

// A picture cut into nine pieces by its cap insets (a rect in the picture's
// points, top-left origin; a zero rect means the centre third) and drawn at
// the preferred size: corners keep their size, edges and centre stretch.
// The preferred size is the content size and starts as the picture's own
// size (getOriginalSize). The anchor is the centre. A trimmed frame is
// sliced as the rectangle it stores; its trimming offset is not applied.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create(); // no picture: draws nothing
    // Null when the picture or frame cannot be found.
    static Scale9Sprite* create(const std::string& fileName, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());

    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Shows another picture in place, keeping the preferred size and the insets.
    bool setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    Size getOriginalSize() const { return frame_ ? frame_->getRect().size : Size(); }
    Size getPreferredSize() const { return getContentSize(); }
    void setPreferredSize(Size size) { setContentSize(size); }
    void setContentSize(Size size) override;
    Rect getCapInsets() const { return capInsets_; }
    void setCapInsets(const Rect& insets);

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    // The pieces as laid out for the current size.
    const std::array<NineSlicePiece, 9>& getPieces() const { return pieces_; }

    std::string shownImageName() const override { return imageName_; }
    void draw(Renderer& renderer, const Affine& worldTransform) override;

protected:
    Scale9Sprite() = default;

private:
    void relayout();
    Vec2 textureCoordinate(Vec2 pictureTopLeftPoint) const;

    RefPtr<SpriteFrame> frame_;
    std::string imageName_;
    Rect capInsets_;
    std::array<NineSlicePiece, 9> pieces_{};
    BlendFunc blend_ = kBlendPremultiplied;
    std::vector<Quad> quads_; // scratch for draw
};

} // namespace eng
