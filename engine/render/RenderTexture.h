#pragma once

#include "engine/image/Image.h"
#include "engine/render/TargetJournal.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace eng {

class Renderer;
class Sprite;
class Texture2D;

// An offscreen RGBA8888 picture of W x H design points (at the content
// scale, so twice as many pixels), optionally with a stencil buffer. It
// starts fully transparent. Between begin() and end() everything drawn goes
// into it, in its own design space (0..W, 0..H). It shows itself through its
// sprite, centred on the node (anchor 0.5, 0.5, content size W x H), drawn
// with premultiplied source-over; the sprite can be tinted, moved or faded.
//
// Drawing uses the director's renderer; with none attached (no GL) the
// target keeps its size and drawing into it does nothing.
class RenderTexture : public Node {
public:
    static RenderTexture* create(float width, float height, bool withStencil = false);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // The whole picture (and stencil) set to the colour; works inside or
    // outside begin/end.
    void clear(float r, float g, float b, float a);
    // Draws a node into the picture with its own transform and blending,
    // as if the picture were its parent. Opens the target for the call
    // when it is not open.
    void drawNode(Node* node);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    bool hasStencil() const { return stencil_ != 0; }
    bool isDrawing() const;
    // How many times the target has been opened for drawing (begin, clear,
    // drawNode, readPixels): an owner that keeps track of what it drew can
    // tell whether anyone else opened it since.
    std::uint64_t getOpenCount() const { return openCount_; }

    // RGBA rows top to bottom, premultiplied; empty without GL.
    Image readPixels();
    // Un-premultiplied PNG (what a viewer expects).
    bool saveToFile(const std::string& path, bool withAlpha = true);

    void draw(Renderer& renderer, const Affine& worldTransform) override;
    // The node's opacity and colour (and a cascading parent's) reach the
    // picture, so fading or tinting the target fades or tints what it shows.
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(Color3B parentColor) override;
    void onEnter() override;
    void onExit() override;

    // --- a lost GL context (GLContextLoss.h). Every target keeps what it
    // holds in its journal; a new context gets it back, drawn again.
    const TargetJournal& journal() const { return journal_; }
    static void forgetContextOfAll();
    // After the textures have their storage back.
    static void restoreAll();
    // Bytes the journals of every live target keep.
    static std::size_t keptBytes();

protected:
    RenderTexture();

private:
    bool initWithSize(float width, float height, bool withStencil);
    bool createFramebuffer(bool withStencil);
    Renderer* renderer() const;
    // Forgets a begin whose target the renderer has closed (a frame ended
    // with it still open).
    void dropClosedBegin();

    Texture2D* texture_ = nullptr; // retained
    Sprite* sprite_ = nullptr;     // retained; not a child
    std::uint32_t framebuffer_ = 0;
    std::uint32_t stencil_ = 0;
    int pixelsWide_ = 0, pixelsHigh_ = 0;
    int beginDepth_ = 0;
    Renderer* beganOn_ = nullptr;
    std::uint64_t ticket_ = 0;
    std::uint64_t openCount_ = 0;
    TargetJournal journal_;
    bool wantsStencil_ = false;
    bool replaying_ = false;
    void restoreContext();
    void copyDrawnPart();
    RenderTexture* prevLive_ = nullptr;
    RenderTexture* nextLive_ = nullptr;
};

// The inverse of premultiplication, for writing pictures out.
Image unpremultiplied(const Image& premultiplied);

} // namespace eng
