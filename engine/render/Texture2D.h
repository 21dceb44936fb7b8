#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct Image;
class ImageJob;

// A GL texture holding premultiplied RGBA. Its size in design points is
// its size in pixels divided by the content scale. Without a current GL
// context the texture keeps only its size (name() is 0), so that scene
// code can still be built and measured.
class Texture2D : public Ref {
public:
    // Straight-alpha pictures are premultiplied on upload; RGB is opaque.
    static Texture2D* createWithImage(const Image& image);
    // Pixels already premultiplied; the first row given is v = 0 (the top
    // of a picture). Null pixels leave the storage undefined.
    static Texture2D* createWithPremultipliedRGBA(const std::uint8_t* rgba, int widthPixels, int heightPixels);
    // Uninitialised storage (render targets).
    static Texture2D* createEmpty(int widthPixels, int heightPixels);
    // A picture still being made elsewhere (ImageWorkers), of a size known
    // now: its premultiplied RGBA pixels are uploaded when they are ready
    // (uploadIfReady) or, at the latest, when the texture is first used
    // (name()). Pixels that turn out unreadable leave it showing nothing.
    static Texture2D* createPending(int widthPixels, int heightPixels, std::shared_ptr<ImageJob> pixels);
    ~Texture2D() override;

    std::uint32_t name() const {
        if (pending_) finishPending();
        return name_;
    }
    bool isPending() const { return pending_ != nullptr; }
    // Uploads the pixels if they are ready, without waiting; true if it did.
    bool uploadIfReady();
    // Gives up pixels still being made: the texture shows nothing.
    void cancelPending();
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // The GL storage may be a pixel wider or higher than the picture (see
    // storageSide): attachments sharing it (a stencil buffer) take this size,
    // and texture coordinates over the picture, 0 to 1, are multiplied by
    // uvScale() before they reach GL.
    int getStorageWide() const { return storageWidth_; }
    int getStorageHigh() const { return storageHeight_; }
    Vec2 uvScale() const;
    Size getContentSize() const; // design points
    bool hasPremultipliedAlpha() const { return true; }

    // Linear filtering by default; nearest for pixel-exact drawing.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    // The name the texture cache loaded it under, empty otherwise.
    const std::string& getSourceName() const { return sourceName_; }
    void setSourceName(std::string name) { sourceName_ = std::move(name); }

    // Bytes of GL storage this texture holds (4 a pixel; 0 without a name).
    std::size_t byteSize() const { return bytes_; }
    // Bytes held by every live texture with GL storage: cached pictures,
    // render targets, glyph atlases.
    static std::size_t liveBytes();

    // Replaces a region with premultiplied RGBA pixels (x, y from the first row).
    void updateRegion(int x, int y, int w, int h, const std::uint8_t* rgba);

    // --- a lost GL context (see GLContextLoss.h). A texture whose pixels
    // can be made again (a file decoded again, an atlas page packed again)
    // is given the way to make them; one made from pixels at run time (a
    // glyph atlas) keeps a copy of them instead. Render targets' storage
    // comes back empty: their owner fills it.
    void setRemake(std::function<std::shared_ptr<ImageJob>()> remake) { remake_ = std::move(remake); }
    void markRenderTarget() { renderTarget_ = true; }
    // A region replaced (x, y and rows from the first row), the storage's
    // spare edge left as it is: a render target's copy put back.
    void writePixels(int x, int y, int w, int h, const std::uint8_t* rgba);
    bool isRenderTarget() const { return renderTarget_; }
    // Every live texture forgets its GL name (the context is gone), or gets
    // its storage and pixels back in the new current context: kept pixels
    // now, made ones through the workers (pending until they are ready).
    static void forgetContextOfAll();
    static void restoreAll();
    // Bytes of pixels kept for restoring, over every live texture.
    static std::size_t keptBytes();

private:
    Texture2D();
    bool initWithPixels(const std::uint8_t* rgba, int w, int h);
    // Copies the picture's last column and row into the storage's spare ones.
    void fillPadding(int x, int y, int w, int h, const std::uint8_t* rgba);
    void finishPending() const;

    std::uint32_t name_ = 0;
    unsigned generation_ = 0; // of the context name_ belongs to
    int width_ = 0;
    int height_ = 0;
    int storageWidth_ = 0;
    int storageHeight_ = 0;
    std::size_t bytes_ = 0; // counted in liveBytes
    mutable std::shared_ptr<ImageJob> pending_;
    std::string sourceName_;
    std::function<std::shared_ptr<ImageJob>()> remake_;
    std::vector<std::uint8_t> kept_; // premultiplied, first row first; only without remake_
    bool nearest_ = false;
    bool renderTarget_ = false;
    void keep(const std::uint8_t* rgba);
    void applyFilter() const;
    // Every live texture, for the context's loss and restoring.
    Texture2D* prevLive_ = nullptr;
    Texture2D* nextLive_ = nullptr;
};

} // namespace eng
