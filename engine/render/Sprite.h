#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <string>

namespace eng {

class SpriteFrame;
class Texture2D;

// A textured quad. The texture rectangle is in design points with the
// texture's top-left as origin; the sprite's content size is the untrimmed
// size of what it shows. Colour tints (multiplies) the picture and opacity
// scales it; the blend function defaults to premultiplied source-over.
class Sprite : public Node {
public:
    static Sprite* create(); // no picture: draws nothing
    // Null when the picture is missing or unreadable.
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithFile(const std::string& fileName);
    bool initWithSpriteFrameName(const std::string& frameName);
    ~Sprite() override;

    // --- what is shown
    Texture2D* getTexture() const { return texture_; }
    // Keeps the texture rectangle; a sprite that had no texture takes the
    // whole new one.
    virtual void setTexture(Texture2D* texture);
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // Shows a frame in place: texture, rectangle, trimming.
    virtual void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    // False (showing nothing new) when the frame name is unknown.
    bool setSpriteFrame(const std::string& frameName);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // The frame now shown (a new frame when none was set), autoreleased.
    SpriteFrame* displayFrame() const;
    std::string shownImageName() const override;

    // --- look
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool f);
    void setFlipY(bool f);
    // Lower-left of the drawn quad in the sprite's own space.
    Vec2 getOffsetPosition() const { return offsetPosition_; }

    void draw(Renderer& renderer, const Affine& worldTransform) override;
    // The quad as draw() would send it (for nodes that batch sprites
    // themselves). False when nothing would be drawn.
    bool buildQuad(const Affine& worldTransform, Quad& out);

protected:
    Sprite() = default;

private:
    void updateOffsetPosition();
    void updateLocalQuad();

    Texture2D* texture_ = nullptr; // retained
    SpriteFrame* frame_ = nullptr; // retained, the frame last shown, if any
    Rect rect_;
    bool rotated_ = false;
    Vec2 unflippedOffset_; // trimming offset from the frame
    Vec2 offsetPosition_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = kBlendPremultiplied;
    // Local corners (bl, br, tl, tr) and texture coordinates, rebuilt when dirty.
    Vertex local_[4];
    bool hasQuad_ = false;
    bool quadDirty_ = true;
};

} // namespace eng
