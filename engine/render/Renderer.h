#pragma once

#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/QuadQueue.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;
class ShaderProgram;
class TargetJournal;
class Texture2D;

struct RenderStats {
    unsigned drawCalls = 0;
    unsigned quads = 0;
};

// The one GLES2 renderer. Quads are queued; quads with the same texture,
// shader and blend function go out in one draw call when they follow each
// other, or when nothing drawn between them lies under the later ones
// (QuadQueue). Everything is
// drawn in design points; the projection maps them into the current target:
// the default framebuffer shows the director's design space (its window
// size, scaled and centred as the director's resolution policy says), an
// offscreen target shows its own size in points.
//
// A GL context must be current when the renderer is made and whenever it
// is used.
class Renderer {
public:
    // Null when there is no current context or the shaders fail to build.
    static std::unique_ptr<Renderer> create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- frames on the default framebuffer
    void setFramebufferSize(Size pixels);
    Size getFramebufferSize() const { return framebufferSize_; }
    void setClearColor(Color4F c) { clearColor_ = c; }
    // Binds the default framebuffer, sets the design-space projection and clears.
    void beginFrame();
    // Sends what is queued and closes the frame's counters; runs a pending
    // screenshot request.
    void endFrame();
    // Waits until GL has drawn everything sent, off the frame's clock. A
    // headless run has no buffer swap to do it, and a software rasteriser
    // on the calling thread would otherwise draw many frames at once inside
    // whichever later frame first flushes.
    void finish();
    // beginFrame, root->visit(identity), endFrame.
    void renderFrame(Node* root);
    RenderStats lastFrameStats() const { return lastStats_; }
    RenderStats currentStats() const { return stats_; }
    // Milliseconds between the last two beginFrame calls (for --stats).
    double lastFrameMilliseconds() const { return lastFrameMs_; }

    // --- drawing
    void drawQuad(const Texture2D* texture, const Quad& quad, BlendFunc blend);
    // Quads lying wholly outside the target are left out.
    void drawQuads(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend,
                   const ShaderProgram* shader = nullptr);
    // Untextured: the vertex colours alone (drawn with a white texel).
    void drawSolidQuad(const Quad& quad, BlendFunc blend);
    void flush();
    const ShaderProgram* textureColorShader() const { return textureShader_.get(); }
    const Texture2D* whiteTexture() const { return white_; }

    // --- offscreen targets; push/pop nest and restore the previous target
    // with its projection and clipping state. pushTarget returns a ticket
    // that stays open until that target is popped, or closed by the frame
    // ending or beginning around it.
    // Drawing into the target is also told to its journal, when given one.
    std::uint64_t pushTarget(std::uint32_t framebuffer, int pixelsWide, int pixelsHigh, Size points, bool hasStencil,
                             TargetJournal* journal = nullptr);
    void popTarget();
    bool isTargetOpen(std::uint64_t ticket) const;
    std::size_t targetDepth() const { return targets_.size(); }
    // Clears the whole current target (colour, and stencil when it has one).
    void clear(Color4F colour);

    // --- stencil clipping: mask, then content, then end. Returns false
    // when the current target has no stencil (content is drawn unclipped,
    // mask is not drawn by the caller).
    bool beginClipMask(float alphaThreshold, bool inverted);
    void beginClipContent();
    void endClip();

    // --- reading back (flushes first). Rectangles in pixels of the current
    // target, origin bottom-left; images are RGBA rows top to bottom,
    // premultiplied as stored.
    Image readPixels(int x, int y, int w, int h);
    Image readTarget();
    // Writes the frame as PNG at the end of the next endFrame (the frame
    // just drawn, before it is swapped away). done(false) on failure.
    void requestScreenshot(const std::string& path, std::function<void(bool)> done = {});
    // PNG of the current target's contents right now.
    bool saveTargetToPng(const std::string& path, bool withAlpha = true);

    // Textures call this before deleting their GL name, so that queued
    // quads never draw with a name GL has handed to another texture.
    static void textureWillBeDeleted(std::uint32_t name);
    // Whether the current context's colour writes are on (off while a clip's
    // mask is drawn), known without asking GL: a browser's glGetBooleanv
    // waits for the GPU process.
    static bool writesColour() { return !live_ || live_->colourWrites_; }

    // --- a lost GL context (GLContextLoss.h): the names of the one gone
    // are forgotten, never deleted; restoring builds the shaders (the same
    // objects) and buffers again in the current context.
    static Renderer* live();
    void forgetContext();
    bool restoreContext();

private:
    bool outsideTarget(const Quad* quads, std::size_t count) const;
    void endPass();

    struct TargetState {
        std::uint32_t framebuffer = 0;
        int viewportX = 0, viewportY = 0, viewportW = 0, viewportH = 0;
        int pixelsWide = 0, pixelsHigh = 0;
        Size points;
        bool hasStencil = false;
        int clipDepth = 0;
        std::uint64_t ticket = 0; // 0: the frame itself
        TargetJournal* journal = nullptr;
    };
    struct ShaderOverride {
        const ShaderProgram* shader = nullptr;
        float alphaThreshold = 0;
    };

    Renderer() = default;
    bool init();
    void makeBuffersAndState();
    static Renderer* live_; // the renderer of the current context
    bool colourWrites_ = true;
    void applyTarget(const TargetState& t);
    void applyClipContentTest();
    void setColourWrites(bool on);
    void drawRun(const QuadQueue::Run& run, std::size_t firstVertex);
    TargetState frameTarget() const;
    void runPendingScreenshot();

    std::unique_ptr<ShaderProgram> textureShader_;
    std::unique_ptr<ShaderProgram> untintedShader_;
    std::unique_ptr<ShaderProgram> alphaTestShader_;
    Texture2D* white_ = nullptr; // retained
    std::uint32_t vertexBuffer_ = 0;
    std::size_t uploadedVertexBytes_ = 0; // size the vertex buffer was last given
    std::uint32_t indexBuffer_ = 0;
    std::uint32_t defaultFramebuffer_ = 0;
    bool defaultHasStencil_ = false;

    QuadQueue queue_;
    std::vector<Vertex> staging_; // the queue's runs end to end, sent at once
    ShaderOverride override_;
    float overrideThresholdSent_ = -1;

    // GL state as last set, to skip redundant calls.
    const ShaderProgram* boundShader_ = nullptr;
    BlendFunc boundBlend_{0xffffffffu, 0xffffffffu};

    TargetState current_;
    std::vector<TargetState> targets_;
    std::uint64_t lastTicket_ = 0;
    std::uint64_t projectionVersion_ = 1;
    float projection_[4] = {1, 1, 0, 0};

    Size framebufferSize_{640, 960};
    Color4F clearColor_{0, 0, 0, 1};
    RenderStats stats_, lastStats_;
    double lastFrameMs_ = 0;
    std::uint64_t lastFrameStartNs_ = 0;
    std::string screenshotPath_;
    std::function<void(bool)> screenshotDone_;
};

} // namespace eng
