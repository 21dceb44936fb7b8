#include "engine/render/Renderer.h"

#include "engine/base/FrameClock.h"
#include "engine/director/Director.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TargetJournal.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureDeletions.h"
#include "engine/scene/Node.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace eng {

namespace {

constexpr std::size_t kMaxQuadsPerBatch = QuadQueue::kMaxQuadsPerRun;
constexpr int kMaxClipDepth = 8;
constexpr double kUploadBudgetMs = 1.0;
constexpr double kDeleteBudgetMs = 4.0;
static_assert(sizeof(Quad) == 4 * sizeof(Vertex), "quads are sent as runs of vertices");

std::uint64_t nowNs() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

} // namespace

Renderer* Renderer::live_ = nullptr;

std::unique_ptr<Renderer> Renderer::create() {
    if (!gl::isContextCurrent()) return nullptr;
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->init()) return nullptr;
    return r;
}

bool Renderer::init() {
    textureShader_ = ShaderProgram::create(shaders::kVertex, shaders::kTextureColorFragment);
    untintedShader_ = ShaderProgram::create(shaders::kVertex, shaders::kTextureFragment);
    alphaTestShader_ = ShaderProgram::create(shaders::kVertex, shaders::kAlphaTestFragment);
    if (!textureShader_ || !untintedShader_ || !alphaTestShader_) return false;

    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Texture2D::createWithPremultipliedRGBA(white, 1, 1);
    if (!white_) return false;
    white_->retain();
    makeBuffersAndState();
    live_ = this;
    TextureDeletions::setDeferred(true);
    return true;
}

void Renderer::makeBuffersAndState() {
    std::vector<std::uint16_t> indices(kMaxQuadsPerBatch * 6);
    for (std::size_t q = 0; q < kMaxQuadsPerBatch; ++q) {
        const auto base = static_cast<std::uint16_t>(q * 4);
        std::uint16_t* i = &indices[q * 6];
        i[0] = base;
        i[1] = base + 1;
        i[2] = base + 2;
        i[3] = base + 2;
        i[4] = base + 1;
        i[5] = base + 3;
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);

    GLint fb = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
    defaultFramebuffer_ = static_cast<std::uint32_t>(fb);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    defaultHasStencil_ = stencilBits > 0;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    current_ = frameTarget();
    applyTarget(current_);
}

Renderer* Renderer::live() { return live_; }

void Renderer::forgetContext() {
    queue_.clear();
    targets_.clear();
    override_ = {};
    overrideThresholdSent_ = -1;
    boundShader_ = nullptr;
    boundBlend_ = BlendFunc{0xffffffffu, 0xffffffffu};
    vertexBuffer_ = indexBuffer_ = 0;
    uploadedVertexBytes_ = 0;
    for (ShaderProgram* p : {textureShader_.get(), untintedShader_.get(), alphaTestShader_.get()}) p->forgetContext();
}

bool Renderer::restoreContext() {
    if (!gl::isContextCurrent()) return false;
    forgetContext();
    bool built = true;
    for (ShaderProgram* p : {textureShader_.get(), untintedShader_.get(), alphaTestShader_.get()})
        built = p->rebuild() && built;
    makeBuffersAndState();
    return built;
}

Renderer::~Renderer() {
    if (live_ == this) {
        live_ = nullptr;
        // No frame will begin to delete what is queued: now, or never if
        // the context (and all its objects) is already gone.
        TextureDeletions::setDeferred(false);
    }
    if (!gl::isContextCurrent()) return;
    if (white_) white_->release();
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// --- frames

void Renderer::setFramebufferSize(Size pixels) {
    if (pixels.width > 0 && pixels.height > 0) framebufferSize_ = pixels;
}

Renderer::TargetState Renderer::frameTarget() const {
    const Director& d = Director::instance();
    Size win = d.getWinSize();
    Size frame = d.getFrameSize();
    if (win.width <= 0 || win.height <= 0) win = Size(320, 480);
    if (frame.width <= 0 || frame.height <= 0) frame = framebufferSize_;
    // The director's scale maps design points to window pixels; the
    // framebuffer may have more pixels than the window (high-dpi).
    const float fbx = framebufferSize_.width / frame.width;
    const float fby = framebufferSize_.height / frame.height;
    const float vw = win.width * d.getScaleX() * fbx;
    const float vh = win.height * d.getScaleY() * fby;

    TargetState t;
    t.framebuffer = defaultFramebuffer_;
    t.viewportW = static_cast<int>(std::lround(vw));
    t.viewportH = static_cast<int>(std::lround(vh));
    t.viewportX = static_cast<int>(std::lround((framebufferSize_.width - vw) / 2));
    t.viewportY = static_cast<int>(std::lround((framebufferSize_.height - vh) / 2));
    t.pixelsWide = static_cast<int>(framebufferSize_.width);
    t.pixelsHigh = static_cast<int>(framebufferSize_.height);
    t.points = win;
    t.hasStencil = defaultHasStencil_;
    return t;
}

void Renderer::beginFrame() {
    const std::uint64_t now = nowNs();
    if (lastFrameStartNs_) lastFrameMs_ = static_cast<double>(now - lastFrameStartNs_) / 1e6;
    lastFrameStartNs_ = now;
    flush();
    // Storage let go of in earlier frames first, so that it is free before
    // new pictures take theirs.
    TextureDeletions::deleteQueued(kDeleteBudgetMs);
    // Pictures decoded in the background since the last frame, a few a frame.
    TextureCache::instance().uploadReady(kUploadBudgetMs);
    stats_ = {};
    targets_.clear();
    override_ = {};
    current_ = frameTarget();
    applyTarget(current_);
    setColourWrites(true);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | (current_.hasStencil ? GL_STENCIL_BUFFER_BIT : 0));
}

void Renderer::endFrame() {
    flush();
    // A target left open by mistake must not swallow the rest of the frame.
    while (!targets_.empty()) popTarget();
    lastStats_ = stats_;
    stats_ = {};
    runPendingScreenshot();
}

void Renderer::finish() {
    flush();
    FrameClock::Pause waiting;
    glFinish();
#ifdef __EMSCRIPTEN__
    // A browser's glFinish only flushes: without a wait a fast script runs
    // frames ahead of the GPU process, and the first call that must wait
    // for it (a read-back, a framebuffer check, a full command buffer) pays
    // for all of them inside some later frame. One pixel read back waits
    // for this frame's drawing, as a window's buffer swap does.
    std::uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
#endif
}

void Renderer::renderFrame(Node* root) {
    beginFrame();
    if (root) root->visit(*this, Affine::identity());
    endFrame();
}

// --- drawing

void Renderer::drawQuad(const Texture2D* texture, const Quad& quad, BlendFunc blend) {
    drawQuads(texture, &quad, 1, blend, nullptr);
}

bool Renderer::outsideTarget(const Quad* quads, std::size_t count) const {
    // Touching an edge covers no pixel: a scene about to slide in lies
    // exactly beside the screen on the frame it is built.
    const QuadBox b = QuadBox::of(quads, count);
    return b.x1 <= 0 || b.y1 <= 0 || b.x0 >= current_.points.width || b.y0 >= current_.points.height;
}

void Renderer::drawQuads(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend,
                         const ShaderProgram* shader) {
    if (!texture || !quads || count == 0) return;
    // Before name(): a picture still decoding that lies wholly off the target
    // (a scene sliding in, a grid's cells scrolled away) is not waited for.
    if (outsideTarget(quads, count)) return;
    const std::uint32_t name = texture->name();
    if (!name) return;
    if (TargetJournal* journal = current_.journal) {
        // The renderer's own shaders outlive a context; another's may not.
        if (shader && shader != textureShader_.get()) journal->cannotReplay();
        else journal->quads(texture, blend, quads, count);
    }
    const ShaderProgram* sh = override_.shader ? override_.shader : (shader ? shader : textureShader_.get());
    stats_.quads += static_cast<unsigned>(count);
    const Vec2 uv = texture->uvScale();
    queue_.add({name, sh, blend}, quads, count, uv.x, uv.y);
}

void Renderer::drawSolidQuad(const Quad& quad, BlendFunc blend) {
    Quad q = quad;
    q.bl.u = q.br.u = q.tl.u = q.tr.u = 0.5f;
    q.bl.v = q.br.v = q.tl.v = q.tr.v = 0.5f;
    drawQuads(white_, &q, 1, blend, nullptr);
}

void Renderer::flush() {
    if (queue_.empty()) return;
    // Every run in one upload; each draws from its own place in it.
    const std::size_t runs = queue_.runCount();
    const std::vector<Vertex>* upload = &queue_.run(0).vertices;
    if (runs > 1) {
        staging_.clear();
        staging_.reserve(queue_.vertexCount());
        for (std::size_t i = 0; i < runs; ++i) {
            const auto& v = queue_.run(i).vertices;
            staging_.insert(staging_.end(), v.begin(), v.end());
        }
        upload = &staging_;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Mesa writes a buffer given again at the size it has into the storage
    // the draws still queued read, and llvmpipe first rasterises them all:
    // storage of another size is new storage, and nothing waits.
    const std::size_t used = upload->size() * sizeof(Vertex);
    std::size_t bytes = used;
    if (bytes == uploadedVertexBytes_) bytes += sizeof(Vertex);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(used), upload->data());
    uploadedVertexBytes_ = bytes;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(ShaderProgram::kAttribPosition);
    glEnableVertexAttribArray(ShaderProgram::kAttribColor);
    glEnableVertexAttribArray(ShaderProgram::kAttribTexCoord);
    std::size_t first = 0;
    for (std::size_t i = 0; i < runs; ++i) {
        drawRun(queue_.run(i), first);
        first += queue_.run(i).vertices.size();
    }
    queue_.clear();
}

void Renderer::drawRun(const QuadQueue::Run& run, std::size_t firstVertex) {
    const ShaderProgram* sh =
        (run.state.shader == textureShader_.get() && run.untinted) ? untintedShader_.get() : run.state.shader;
    if (sh != boundShader_) {
        glUseProgram(sh->program());
        boundShader_ = sh;
    }
    auto* mutableShader = const_cast<ShaderProgram*>(sh);
    if (mutableShader->uploadedProjection != projectionVersion_) {
        glUniform4f(sh->projectionLocation(), projection_[0], projection_[1], projection_[2], projection_[3]);
        mutableShader->uploadedProjection = projectionVersion_;
    }
    if (sh == override_.shader && sh->alphaThresholdLocation() >= 0 &&
        overrideThresholdSent_ != override_.alphaThreshold) {
        glUniform1f(sh->alphaThresholdLocation(), override_.alphaThreshold);
        overrideThresholdSent_ = override_.alphaThreshold;
    }
    if (run.state.blend != boundBlend_) {
        glBlendFunc(run.state.blend.src, run.state.blend.dst);
        boundBlend_ = run.state.blend;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, run.state.texture);

    const std::size_t base = firstVertex * sizeof(Vertex);
    glVertexAttribPointer(ShaderProgram::kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
    glVertexAttribPointer(ShaderProgram::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(base + offsetof(Vertex, color)));
    glVertexAttribPointer(ShaderProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads() * 6), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
}

// --- targets

void Renderer::applyTarget(const TargetState& t) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(t.viewportX, t.viewportY, t.viewportW, t.viewportH);
    const float w = t.points.width > 0 ? t.points.width : 1;
    const float h = t.points.height > 0 ? t.points.height : 1;
    projection_[0] = 2.0f / w;
    projection_[1] = 2.0f / h;
    projection_[2] = -1.0f;
    projection_[3] = -1.0f;
    ++projectionVersion_;
    applyClipContentTest();
}

std::uint64_t Renderer::pushTarget(std::uint32_t framebuffer, int pixelsWide, int pixelsHigh, Size points,
                                   bool hasStencil, TargetJournal* journal) {
    endPass();
    targets_.push_back(current_);
    TargetState t;
    t.ticket = ++lastTicket_;
    t.framebuffer = framebuffer;
    t.viewportW = t.pixelsWide = pixelsWide;
    t.viewportH = t.pixelsHigh = pixelsHigh;
    t.points = points;
    t.hasStencil = hasStencil;
    t.journal = journal;
    current_ = t;
    applyTarget(current_);
    return t.ticket;
}

bool Renderer::isTargetOpen(std::uint64_t ticket) const {
    if (ticket == 0 || targets_.empty()) return false; // the frame target is never pushed
    if (current_.ticket == ticket) return true;
    for (const TargetState& t : targets_)
        if (t.ticket == ticket) return true;
    return false;
}

// Another target is about to be bound: what was drawn into this one goes
// to be drawn now. A software rasteriser on this thread draws it inside
// glFlush (without it, inside whichever later call first needs the target
// switched), and that is drawing, not submission: the frame clock leaves
// it out as it leaves out glFinish. A GPU ends the target's pass here anyway.
void Renderer::endPass() {
    flush();
    FrameClock::Pause drawing;
    glFlush();
}

void Renderer::popTarget() {
    endPass();
    if (targets_.empty()) return;
    current_ = targets_.back();
    targets_.pop_back();
    applyTarget(current_);
}

void Renderer::clear(Color4F c) {
    flush();
    setColourWrites(true);
    glClearColor(c.r, c.g, c.b, c.a);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | (current_.hasStencil ? GL_STENCIL_BUFFER_BIT : 0));
    applyClipContentTest();
    if (current_.journal) current_.journal->cleared(c);
}

// --- clipping. Each nesting level owns one stencil bit; content passes
// where its own bit and every enclosing level's bit are set.

bool Renderer::beginClipMask(float alphaThreshold, bool inverted) {
    if (!current_.hasStencil || current_.clipDepth >= kMaxClipDepth) return false;
    flush();
    const GLuint bit = 1u << current_.clipDepth;
    glEnable(GL_STENCIL_TEST);
    // The outermost level may clear every bit, no enclosing level using
    // any: llvmpipe clears a whole stencil buffer at once, but one bit of it
    // pixel by pixel (7 ms at 1080 x 1920).
    glStencilMask(current_.clipDepth == 0 ? 0xff : bit);
    glClearStencil(inverted ? 0xff : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilMask(bit);
    setColourWrites(false);
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    ++current_.clipDepth;
    if (alphaThreshold < 1.0f) override_ = {alphaTestShader_.get(), std::max(alphaThreshold, 0.0f)};
    if (current_.journal) current_.journal->clipMask(alphaThreshold, inverted);
    return true;
}

void Renderer::beginClipContent() {
    if (current_.journal) current_.journal->clipContent();
    flush();
    override_ = {};
    setColourWrites(true);
    applyClipContentTest();
}

void Renderer::endClip() {
    if (current_.journal) current_.journal->clipEnd();
    flush();
    override_ = {};
    setColourWrites(true);
    if (current_.clipDepth > 0) --current_.clipDepth;
    applyClipContentTest();
}

void Renderer::setColourWrites(bool on) {
    const GLboolean v = on ? GL_TRUE : GL_FALSE;
    glColorMask(v, v, v, v);
    colourWrites_ = on;
}

void Renderer::applyClipContentTest() {
    if (current_.clipDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        return;
    }
    const GLuint mask = (1u << current_.clipDepth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(mask), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// --- reading back

Image Renderer::readPixels(int x, int y, int w, int h) {
    flush();
    // Waiting for the GPU is not the frame's own work.
    FrameClock::Pause waiting;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, current_.pixelsWide), y1 = std::min(y + h, current_.pixelsHigh);
    if (x1 <= x0 || y1 <= y0) return {};
    Image img = Image::blank(x1 - x0, y1 - y0, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    // GL reads bottom row first: turned over in place (a screenful is megabytes).
    const std::size_t row = img.rowBytes();
    for (int top = 0, bottom = img.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(img.pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                         img.pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                         img.pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    return img;
}

Image Renderer::readTarget() { return readPixels(0, 0, current_.pixelsWide, current_.pixelsHigh); }

bool Renderer::saveTargetToPng(const std::string& path, bool withAlpha) {
    Image img = readTarget();
    if (img.empty()) return false;
    if (!withAlpha) return savePng(path, toRGB(std::move(img)));
    return savePng(path, img);
}

void Renderer::textureWillBeDeleted(std::uint32_t name) {
    if (live_ && name && live_->queue_.uses(name)) live_->flush();
}

void Renderer::requestScreenshot(const std::string& path, std::function<void(bool)> done) {
    if (screenshotDone_) screenshotDone_(false); // superseded
    screenshotPath_ = path;
    screenshotDone_ = std::move(done);
}

void Renderer::runPendingScreenshot() {
    if (screenshotPath_.empty()) return;
    // The read-back and the file write are not the frame's own work.
    FrameClock::Pause saving;
    const std::string path = std::move(screenshotPath_);
    screenshotPath_.clear();
    auto done = std::move(screenshotDone_);
    screenshotDone_ = nullptr;
    // What the screen shows is opaque whatever alpha the blending left: an
    // RGB picture, which copies of it need not re-encode.
    Image img = readTarget();
    const bool ok = !img.empty() && savePng(path, toRGB(std::move(img)));
    if (done) done(ok);
}

} // namespace eng
