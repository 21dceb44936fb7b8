/*
 * Gives a node a texture it can be drawn into, by putting a framebuffer around the texture and
 * opening it on the Renderer's stack of targets. The outermost begin() pushes the framebuffer and
 * gets a ticket, drawing goes through the Renderer's queue, and the matching end() pops it again.
 * clear, drawNode and readPixels are built on that pair. While a target is open, the Renderer
 * notes its drawing in the target's journal, from which restoreContext() rebuilds the picture in a
 * new GL context. Live targets form a linked list, so that a lost context can be forgotten, and
 * later restored, for the lot of them.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/ContentScale.h"
#include "engine/base/FrameClock.h"
#include "engine/director/Director.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/RenderTargetSpares.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {
constexpr float kMaxSidePoints = 4096;
// Head of the list of live targets, linked through prevLive_ and nextLive_. The list holds no
// references: the destructor unlinks.
RenderTexture* g_firstLive = nullptr;

// Whether the bound framebuffer is complete. In a browser the check waits
// for the GPU process to run every command queued before it (frames of
// drawing behind a fast script), and the answer depends on the
// attachments' formats alone: the page asks once for each mix of them a
// context (mix: 0 colour, 1 colour and stencil, 2 colour and depth-stencil).
bool framebufferComplete(int mix) {
#ifdef __EMSCRIPTEN__
    static unsigned generation = 0;
    static bool known[3] = {}, complete[3] = {};
    // Answers from an earlier context may not hold in a new one, so all three are asked for again.
    if (generation != gl::contextGeneration()) {
        generation = gl::contextGeneration();
        for (int i = 0; i < 3; ++i) known[i] = false;
    }
    if (!known[mix]) {
        complete[mix] = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        known[mix] = true;
    }
    return complete[mix];
#else
    (void)mix;
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
#endif
}
} // namespace

RenderTexture::RenderTexture() {
    nextLive_ = g_firstLive;
    if (g_firstLive) g_firstLive->prevLive_ = this;
    g_firstLive = this;
}

RenderTexture* RenderTexture::create(float width, float height, bool withStencil) {
    return createWithInit(new RenderTexture(),
                          [&](RenderTexture* rt) { return rt->initWithSize(width, height, withStencil); });
}

bool RenderTexture::initWithSize(float width, float height, bool withStencil) {
    if (!Node::init()) return false;
    // Written as a negated whole so that a NaN side fails too.
    if (!(width > 0 && height > 0 && width <= kMaxSidePoints && height <= kMaxSidePoints)) return false;
    // Rounded up so that a part of a pixel still has room: at scale 2, 100.3 points give 200.6,
    // hence 201 pixels.
    pixelsWide_ = static_cast<int>(std::ceil(width * kContentScale));
    pixelsHigh_ = static_cast<int>(std::ceil(height * kContentScale));
    RenderTargetSpares::noteTargetMade();
    if (RefPtr<Texture2D> spare = RenderTargetSpares::take(pixelsWide_, pixelsHigh_)) {
        texture_ = spare.get();
        // The RefPtr lets go of its reference at the end of this block; this one keeps the texture
        // for the target's life.
        texture_->retain();
    } else {
        texture_ = Texture2D::createEmpty(pixelsWide_, pixelsHigh_);
        if (!texture_) return false;
        texture_->retain();
    }
    texture_->markRenderTarget();
    wantsStencil_ = withStencil;
    // Without a context this is no failure: framebuffer_ stays 0, begin() does nothing, and
    // restoreContext() can make the framebuffer later.
    if (gl::isContextCurrent() && !createFramebuffer(withStencil)) return false;

    sprite_ = Sprite::createWithTexture(texture_);
    if (!sprite_) return false;
    sprite_->retain();
    // GL stores the first row at the bottom: the picture is upside down.
    sprite_->setFlipY(true);
    const Size size = texture_->getContentSize();
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite_->setPosition(Vec2(size.width / 2, size.height / 2));
    return true;
}

bool RenderTexture::createFramebuffer(bool withStencil) {
    GLint previous = 0;
    // A target may be made while another is being drawn into. The Renderer doesn't bind its
    // framebuffer again before each draw, so the old binding is put back at the end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->name(), 0);
    bool depthStencil = false;
    if (withStencil) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        // Sized by the texture's storage, not by pixelsWide_ and pixelsHigh_, since OpenGL ES 2
        // wants all attachments of a framebuffer to have the same dimensions.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->getStorageWide(),
                              texture_->getStorageHigh());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        if (!framebufferComplete(1)) {
            depthStencil = true;
            // Some drivers only combine stencil with depth.
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, texture_->getStorageWide(),
                                  texture_->getStorageHigh());
            // OpenGL ES 2 has no joint depth-stencil attachment point, so the one renderbuffer is
            // attached at both.
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stencil_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    const bool complete = framebufferComplete(depthStencil ? 2 : stencil_ ? 1 : 0);
    if (complete) {
        // glClear obeys the colour mask, which is off while a clip mask is being drawn. It is
        // opened for this clear and then set back to what the Renderer believes it to be.
        const GLboolean colourWrites = Renderer::writesColour() ? GL_TRUE : GL_FALSE;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glStencilMask(0xff);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | (stencil_ ? GL_STENCIL_BUFFER_BIT : 0));
        glColorMask(colourWrites, colourWrites, colourWrites, colourWrites);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // The clear is drawing, sent now rather than inside a later call (see
    // Renderer::endPass).
    {
        FrameClock::Pause drawing;
        glFlush();
    }
    return complete;
}

RenderTexture::~RenderTexture() {
    if (prevLive_) prevLive_->nextLive_ = nextLive_;
    else g_firstLive = nextLive_;
    if (nextLive_) nextLive_->prevLive_ = prevLive_;
    while (beginDepth_ > 0) end();
    if (gl::isContextCurrent()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (stencil_) glDeleteRenderbuffers(1, &stencil_);
    }
    if (sprite_) sprite_->release();
    if (texture_) texture_->release();
}

Renderer* RenderTexture::renderer() const { return framebuffer_ ? Director::instance().getRenderer() : nullptr; }

// The depth alone is not enough: Renderer::endFrame() closes targets left open without telling
// them, and the ticket shows it.
bool RenderTexture::isDrawing() const { return beginDepth_ > 0 && beganOn_->isTargetOpen(ticket_); }

// Without this, a begin() left open in one frame would leave the depth at 1, and the next frame's
// begin() would count as nested and push no target.
void RenderTexture::dropClosedBegin() {
    if (beginDepth_ == 0 || beganOn_->isTargetOpen(ticket_)) return;
    beginDepth_ = 0;
    beganOn_ = nullptr;
    ticket_ = 0;
}

void RenderTexture::begin() {
    dropClosedBegin();
    // A nested begin stays with the renderer that the outermost one used.
    Renderer* r = beginDepth_ > 0 ? beganOn_ : renderer();
    if (!r) return;
    if (beginDepth_++ > 0) return; // already open: nested begin is a no-op
    ++openCount_;
    beganOn_ = r;
    // The size in points is taken back from the whole pixels, so that a point covers exactly
    // kContentScale of them: 201 pixels make 100.5 points, not the 100.3 asked for. A replay gets
    // no journal, or it would record its own drawings again.
    ticket_ = r->pushTarget(
        framebuffer_, pixelsWide_, pixelsHigh_,
        Size(static_cast<float>(pixelsWide_) / kContentScale, static_cast<float>(pixelsHigh_) / kContentScale),
        stencil_ != 0, replaying_ ? nullptr : &journal_);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    if (beginDepth_ > 0) beganOn_->clear(Color4F{r, g, b, a});
}

// popTarget() closes whichever target is on top, so the begin/end pairs of different targets must
// nest.
void RenderTexture::end() {
    dropClosedBegin();
    if (beginDepth_ == 0) return;
    if (--beginDepth_ > 0) return;
    // Read back while nothing can take the context away.
    if (!replaying_ && journal_.wantsCopy()) copyDrawnPart();
    beganOn_->popTarget();
    beganOn_ = nullptr;
    ticket_ = 0;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    begin();
    if (beginDepth_ == 0) return;
    node->visit(*beganOn_, Affine::identity());
    end();
}

// Opening the target makes it the current one to read, and counts in getOpenCount() unless it was
// open already.
Image RenderTexture::readPixels() {
    begin();
    if (beginDepth_ == 0) return {};
    Image img = beganOn_->readTarget();
    end();
    return img;
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha) {
    const Image img = readPixels();
    if (img.empty()) return false;
    // Divided by alpha before toRGB() drops it, while the alpha is still there to divide by.
    const Image straight = unpremultiplied(img);
    return savePng(path, withAlpha ? straight : toRGB(straight));
}

void RenderTexture::draw(Renderer& renderer, const Affine& worldTransform) {
    // Drawing a target into itself would read and write the same pixels.
    if (isDrawing()) return;
    // The sprite is not a child, so its visit, its displayed opacity and colour, and its enter and
    // exit are all passed on by hand.
    sprite_->visit(renderer, worldTransform);
}

void RenderTexture::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    if (sprite_) sprite_->updateDisplayedOpacity(getDisplayedOpacity());
}

void RenderTexture::updateDisplayedColor(Color3B parentColor) {
    Node::updateDisplayedColor(parentColor);
    if (sprite_) sprite_->updateDisplayedColor(getDisplayedColor());
}

void RenderTexture::onEnter() {
    Node::onEnter();
    sprite_->onEnter();
}

void RenderTexture::onExit() {
    sprite_->onExit();
    Node::onExit();
}

void RenderTexture::forgetContextOfAll() {
    for (RenderTexture* t = g_firstLive; t; t = t->nextLive_) {
        // The names died with their context and are not deleted. Zero also tells restoreContext()
        // that this target needs a new framebuffer; the journal is left alone, as the picture
        // comes back from it.
        t->framebuffer_ = t->stencil_ = 0;
        t->beginDepth_ = 0;
        t->beganOn_ = nullptr;
        t->ticket_ = 0;
    }
}

void RenderTexture::restoreAll() {
    for (RenderTexture* t = g_firstLive; t; t = t->nextLive_) t->restoreContext();
}

std::size_t RenderTexture::keptBytes() {
    std::size_t total = 0;
    for (const RenderTexture* t = g_firstLive; t; t = t->nextLive_) total += t->journal_.bytes();
    return total;
}

void RenderTexture::copyDrawnPart() {
    const QuadBox& box = journal_.drawnBox();
    // Whole pixels, one more each way for filtering at the edge.
    const float s = static_cast<float>(kContentScale);
    // From points to pixels, with the upper ends exclusive: at scale 2, a box from 10.3 to 20.2
    // gives 20.6 and 40.4, so x0 = 19 and x1 = 42. The clamps keep the box inside the picture, so
    // readPixels() has nothing to cut off.
    const int x0 = static_cast<int>(std::max(std::floor(box.x0 * s) - 1, 0.0f));
    const int y0 = static_cast<int>(std::max(std::floor(box.y0 * s) - 1, 0.0f));
    const int x1 = static_cast<int>(std::min(std::ceil(box.x1 * s) + 1, static_cast<float>(pixelsWide_)));
    const int y1 = static_cast<int>(std::min(std::ceil(box.y1 * s) + 1, static_cast<float>(pixelsHigh_)));
    if (x1 <= x0 || y1 <= y0) {
        journal_.copied(PackedPicture{});
        return;
    }
    // In bands, so that the whole picture is never held unpacked.
    constexpr int kBand = 64;
    PackedPicture packed(x0, y0, x1 - x0, y1 - y0);
    for (int y = y0; y < y1; y += kBand) {
        const int rows = std::min(kBand, y1 - y);
        // Packed rows count upwards from y0, while row 0 of a band is its highest. With y0 = 10
        // and y1 = 96, the second band has y = 74 and 22 rows, and its row 0 goes to 74 + 22 - 1 -
        // 0 - 10 = 85, the last of 86.
        const Image band = beganOn_->readPixels(x0, y, x1 - x0, rows);
        if (band.width != x1 - x0 || band.height != rows) return; // the drawings stay, to be read again
        // The band comes top row first.
        for (int r = 0; r < rows; ++r) packed.addRow(y + rows - 1 - r - y0, band.pixel(0, r));
    }
    journal_.copied(std::move(packed));
}

void RenderTexture::restoreContext() {
    // A target that still has its framebuffer needs nothing, and one whose texture has no name yet
    // has nothing to attach.
    if (!gl::isContextCurrent() || framebuffer_ || !texture_ || !texture_->name()) return;
    if (!createFramebuffer(wantsStencil_)) return;
    Renderer* r = renderer();
    if (!r) return;
    // Set around both begin() and end(): the first then passes no journal, the second takes no new
    // copy.
    replaying_ = true;
    begin();
    if (beginDepth_ > 0) {
        // The order is that of the layers: the clear colour, then the copied pixels over it, then
        // the drawings the journal still holds.
        r->clear(journal_.clearColour());
        const PackedPicture& copy = journal_.copy();
        if (!copy.empty())
            texture_->writePixels(copy.x(), copy.y(), copy.width(), copy.height(), copy.unpacked().data());
        journal_.replay(*r);
    }
    end();
    replaying_ = false;
}

Image unpremultiplied(const Image& src) {
    if (src.empty() || src.channels != 4) return src;
    Image out = src;
    for (std::size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        const unsigned a = out.pixels[i + 3];
        // At 0 there is nothing to divide by, and at 255 the colour is already straight.
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128
            // = 128. A colour above its alpha would pass 255, as 200 at alpha 100 gives 510, hence
            // the clamp.
            const unsigned v = (out.pixels[i + c] * 255u + a / 2) / a;
            out.pixels[i + c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
    return out;
}

} // namespace eng
