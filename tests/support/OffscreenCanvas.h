/*
 * Lets a test draw a node tree without a window and look at the resulting pixels. The constructor
 * makes a renderer and a framebuffer backed by a texture, and draw() renders into it and returns a
 * copy as an Image. Check ok() before calling renderer() or draw(), because a failed setup leaves
 * the object only partly built. pixelAt and inkBounds then turn the picture's pixels, stored top
 * row first, into design points with y up.
 */
#pragma once

#include "engine/base/ContentScale.h"
#include "engine/image/Image.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <GLES2/gl2.h>

#include <memory>
#include <optional>

namespace eng::test {

// A headless GL context for the whole test program, a renderer, and an
// offscreen RGBA picture of the given design size at the content scale.
class OffscreenCanvas {
public:
    OffscreenCanvas(int widthPoints, int heightPoints)
        : points_(static_cast<float>(widthPoints), static_cast<float>(heightPoints)),
          pixelsWide_(widthPoints * kContentScale), pixelsHigh_(heightPoints * kContentScale) {
        // An early return leaves complete_ false and the GL names 0, so ok() reports the failure
        // and the destructor deletes only what was made.
        if (!context() || !context()->makeCurrent()) return;
        renderer_ = Renderer::create();
        if (!renderer_) return;
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // A null pointer reserves the storage without filling it, so the contents are undefined
        // until draw() clears them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, pixelsHigh_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~OffscreenCanvas() {
        renderer_.reset();
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (texture_) glDeleteTextures(1, &texture_);
    }
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return renderer_ && complete_; }
    Renderer& renderer() { return *renderer_; }

    // Clears, visits the node as the root of the picture and reads it back.
    Image draw(Node* node, Color4F clear = {0, 0, 0, 0}) {
        renderer_->pushTarget(framebuffer_, pixelsWide_, pixelsHigh_, points_, false);
        renderer_->clear(clear);
        if (node) node->visit(*renderer_, Affine::identity());
        // Reads the target on top of the stack, so it has to come before popTarget.
        Image image = renderer_->readTarget();
        renderer_->popTarget();
        return image;
    }

private:
    static GLContext* context() {
        // Made on first use and kept until the program ends, so all canvases share it. Its 16x16
        // size does not limit them, because they draw into their own textures.
        static std::unique_ptr<GLContext> shared = createHeadlessGLContext(16, 16);
        return shared.get();
    }

    Size points_;
    int pixelsWide_, pixelsHigh_;
    std::unique_ptr<Renderer> renderer_;
    GLuint texture_ = 0, framebuffer_ = 0;
    bool complete_ = false;
};

inline const std::uint8_t* pixelAt(const Image& image, float xPoints, float yPoints) {
    const int x = static_cast<int>(xPoints * kContentScale);
    // Flips y: point 0 is the last row, height - 1. A point at or above the picture's top edge
    // would give a negative row.
    const int y = image.height - 1 - static_cast<int>(yPoints * kContentScale);
    return image.pixel(x, y);
}

// Bounding box, in design points with y up, of the pixels whose alpha
// exceeds the threshold; none when nothing is drawn.
inline std::optional<Rect> inkBounds(const Image& image, std::uint8_t threshold = 64) {
    // The bounds start inside out, so the first inked pixel sets all four, and maxX stays -1 if
    // there is none.
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixel(x, y)[3] > threshold) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return std::nullopt;
    const float s = 1.0f / kContentScale;
    // Both ends are inclusive, hence the + 1. In a picture 10 rows high with ink on rows 2 to 4,
    // the bottom is 10 - 1 - 4 = 5 and the height 3, before scaling to points.
    return Rect(minX * s, (image.height - 1 - maxY) * s, (maxX - minX + 1) * s, (maxY - minY + 1) * s);
}

} // namespace eng::test
