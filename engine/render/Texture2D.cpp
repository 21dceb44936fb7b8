#include "engine/render/Texture2D.h"

#include "engine/base/ContentScale.h"
#include "engine/image/Image.h"
#include "engine/image/ImageWorkers.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureDeletions.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <vector>

namespace eng {

namespace {

std::size_t g_liveBytes = 0;
Texture2D* g_firstLive = nullptr;

GLint maxTextureSize() {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    return maxSize;
}

// Without a context only the size is kept, so any size fits.
bool fitsGL(int w, int h) {
    if (!gl::isContextCurrent()) return true;
    const GLint maxSize = maxTextureSize();
    return w <= maxSize && h <= maxSize;
}

// The side a texture's storage gets. A software rasteriser (Mesa's
// llvmpipe) compiles a shader variant for every mix of GL state it meets,
// and whether each side of a texture is a power of two is part of that
// mix: every blend, stencil and shader combination would be compiled up to
// four times, 15-40 ms each, in whichever frame first meets it. So no side
// is a power of two: such a side gets a spare pixel (the picture's edge
// again, so linear filtering at the edge is unchanged), and the texture
// coordinates are scaled to match. A side at the largest size GL takes
// stays as it is.
int storageSide(int side, int maxSize) {
    int s = side;
    while ((s & (s - 1)) == 0) ++s;
    return s <= maxSize ? s : side;
}

} // namespace

Texture2D* Texture2D::createWithImage(const Image& image) {
    if (image.empty() || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() < image.rowBytes() * image.height)
        return nullptr;
    // Checked before the premultiplied copy, which is as large as the picture.
    if (!fitsGL(image.width, image.height)) return nullptr;
    const Image rgba = premultipliedRGBA(image);
    return createWithPremultipliedRGBA(rgba.pixels.data(), image.width, image.height);
}

Texture2D::Texture2D() {
    nextLive_ = g_firstLive;
    if (g_firstLive) g_firstLive->prevLive_ = this;
    g_firstLive = this;
}

Texture2D* Texture2D::createWithPremultipliedRGBA(const std::uint8_t* rgba, int w, int h) {
    return createWithInit(new Texture2D(), [&](Texture2D* t) {
        if (!t->initWithPixels(rgba, w, h)) return false;
        t->keep(rgba);
        return true;
    });
}

void Texture2D::keep(const std::uint8_t* rgba) {
    if (!rgba || remake_) return;
    kept_.assign(rgba, rgba + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
}

Texture2D* Texture2D::createEmpty(int w, int h) { return createWithPremultipliedRGBA(nullptr, w, h); }

Texture2D* Texture2D::createPending(int w, int h, std::shared_ptr<ImageJob> pixels) {
    if (!pixels || w <= 0 || h <= 0 || !fitsGL(w, h)) return nullptr;
    return createWithInit(new Texture2D(), [&](Texture2D* t) {
        t->width_ = t->storageWidth_ = w;
        t->height_ = t->storageHeight_ = h;
        t->pending_ = std::move(pixels);
        return true;
    });
}

void Texture2D::finishPending() const {
    const Image rgba = pending_->take();
    pending_.reset();
    // The texture's size was promised from the header: other pixels are not this picture.
    if (rgba.channels != 4 || rgba.width != width_ || rgba.height != height_ || rgba.empty()) return;
    auto* self = const_cast<Texture2D*>(this);
    if (self->initWithPixels(rgba.pixels.data(), width_, height_)) self->keep(rgba.pixels.data());
}

void Texture2D::cancelPending() {
    if (!pending_) return;
    pending_->cancel();
    pending_.reset();
}

bool Texture2D::uploadIfReady() {
    if (!pending_ || !pending_->done()) return false;
    finishPending();
    return true;
}

bool Texture2D::initWithPixels(const std::uint8_t* rgba, int w, int h) {
    if (w <= 0 || h <= 0) return false;
    width_ = storageWidth_ = w;
    height_ = storageHeight_ = h;
    if (!gl::isContextCurrent()) return true;
    const GLint maxSize = maxTextureSize();
    if (w > maxSize || h > maxSize) return false;
    const int sw = storageSide(w, maxSize), sh = storageSide(h, maxSize);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    if (!tex) return false;
    name_ = tex;
    generation_ = gl::contextGeneration();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // ES2 allows any size when there are no mipmaps and edges clamp.
    const GLint filter = nearest_ ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool padded = sw != w || sh != h;
#ifdef __EMSCRIPTEN__
    // In a browser glGetError waits for the GPU process to run every
    // command queued before it, frames of drawing behind a fast script:
    // the upload's sizes are checked above, and a browser out of memory
    // loses the whole context rather than flag one upload.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sw, sh, 0, GL_RGBA, GL_UNSIGNED_BYTE, padded ? nullptr : rgba);
    const bool uploaded = true;
#else
    // An error left by earlier calls must be neither blamed on the upload
    // nor hide its failure. GL keeps at most one flag per kind of error.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {}
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sw, sh, 0, GL_RGBA, GL_UNSIGNED_BYTE, padded ? nullptr : rgba);
    const bool uploaded = glGetError() == GL_NO_ERROR;
#endif
    if (uploaded) {
        storageWidth_ = sw;
        storageHeight_ = sh;
        bytes_ = static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh) * 4;
        g_liveBytes += bytes_;
        if (padded && rgba) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
            fillPadding(0, 0, w, h, rgba);
        }
    }
    // The renderer caches the bound texture; it rebinds on its next draw.
    glBindTexture(GL_TEXTURE_2D, 0);
    return uploaded;
}

Texture2D::~Texture2D() {
    if (prevLive_) prevLive_->nextLive_ = nextLive_;
    else g_firstLive = nextLive_;
    if (nextLive_) nextLive_->prevLive_ = prevLive_;
    if (pending_) pending_->cancel();
    g_liveBytes -= bytes_;
    // A name from a context gone since is not ours to delete.
    if (name_ && gl::isContextCurrent() && generation_ == gl::contextGeneration()) {
        Renderer::textureWillBeDeleted(name_);
        TextureDeletions::deleteTexture(name_, bytes_);
    }
}

std::size_t Texture2D::liveBytes() { return g_liveBytes; }

Vec2 Texture2D::uvScale() const {
    if (storageWidth_ == width_ && storageHeight_ == height_) return Vec2(1, 1);
    return Vec2(static_cast<float>(width_) / static_cast<float>(storageWidth_),
                static_cast<float>(height_) / static_cast<float>(storageHeight_));
}

Size Texture2D::getContentSize() const {
    return Size(static_cast<float>(width_) / kContentScale, static_cast<float>(height_) / kContentScale);
}

void Texture2D::applyFilter() const {
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLint filter = nearest_ ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture2D::setAntiAliasTexParameters() {
    nearest_ = false;
    if (name()) applyFilter();
}

void Texture2D::setAliasTexParameters() {
    nearest_ = true;
    if (name()) applyFilter();
}

void Texture2D::updateRegion(int x, int y, int w, int h, const std::uint8_t* rgba) {
    if (!rgba || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) return;
    if (!kept_.empty()) {
        const std::size_t row = static_cast<std::size_t>(w) * 4, stride = static_cast<std::size_t>(width_) * 4;
        for (int r = 0; r < h; ++r)
            std::copy_n(rgba + r * row, row, kept_.begin() + static_cast<std::ptrdiff_t>((y + r) * stride + x * 4));
    }
    if (!name()) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    fillPadding(x, y, w, h, rgba);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture2D::writePixels(int x, int y, int w, int h, const std::uint8_t* rgba) {
    if (!rgba || !name() || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture2D::fillPadding(int x, int y, int w, int h, const std::uint8_t* rgba) {
    const bool right = storageWidth_ > width_ && x + w == width_;
    const bool top = storageHeight_ > height_ && y + h == height_;
    if (!right && !top) return;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    if (right) {
        std::vector<std::uint8_t> column(static_cast<std::size_t>(h) * 4);
        for (int r = 0; r < h; ++r)
            std::copy_n(rgba + static_cast<std::size_t>(r) * row + row - 4, 4, column.begin() + r * 4);
        for (int c = width_; c < storageWidth_; ++c)
            glTexSubImage2D(GL_TEXTURE_2D, 0, c, y, 1, h, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
    }
    if (top) {
        // The last row, the corner pixel included when the column was padded too.
        std::vector<std::uint8_t> last(rgba + static_cast<std::size_t>(h - 1) * row,
                                       rgba + static_cast<std::size_t>(h) * row);
        if (right) {
            const std::array<std::uint8_t, 4> corner{last[row - 4], last[row - 3], last[row - 2], last[row - 1]};
            for (int c = width_; c < storageWidth_; ++c) last.insert(last.end(), corner.begin(), corner.end());
        }
        const int span = right ? w + storageWidth_ - width_ : w;
        for (int r = height_; r < storageHeight_; ++r)
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, r, span, 1, GL_RGBA, GL_UNSIGNED_BYTE, last.data());
    }
}

void Texture2D::forgetContextOfAll() {
    for (Texture2D* t = g_firstLive; t; t = t->nextLive_) {
        t->name_ = 0;
        g_liveBytes -= t->bytes_;
        t->bytes_ = 0;
    }
}

void Texture2D::restoreAll() {
    if (!gl::isContextCurrent()) return;
    for (Texture2D* t = g_firstLive; t; t = t->nextLive_) {
        // Pixels still on their way upload as they would have.
        if (t->pending_ || t->name_ || t->width_ <= 0) continue;
        if (t->remake_) {
            if ((t->pending_ = t->remake_())) continue;
        }
        // Kept pixels, or empty storage for a render target to fill.
        t->initWithPixels(t->kept_.empty() ? nullptr : t->kept_.data(), t->width_, t->height_);
    }
}

std::size_t Texture2D::keptBytes() {
    std::size_t total = 0;
    for (const Texture2D* t = g_firstLive; t; t = t->nextLive_) total += t->kept_.size();
    return total;
}

} // namespace eng
