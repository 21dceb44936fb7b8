/*
 * Loads pictures by file name and shares them: a miss in textures_ reads the file, then makes a
 * pending texture whose pixels a worker decodes or, without a GL context, decodes at once.
 * uploadReady first drops textures that fell out of use, then uploads finished pixels within a
 * time budget. pending_ holds bare pointers to textures the cache owns, while others_ and
 * dropIfUnused_ hold a reference for each entry. So a texture must leave pending_ before the
 * cache's reference to it is released.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Printable.h"
#include "engine/base/Problems.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageWorkers.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() {
    // Process exit: the GL context is usually gone; only the sizes are freed.
    removeAllTextures();
}

namespace {

// The read result is tested before the bytes: a recognised format means that the file was read but
// its contents were refused.
const char* whyNotDecoded(FileUtils::ReadResult read, const std::uint8_t* data, std::size_t size) {
    if (read == FileUtils::ReadResult::Missing) return "missing";
    if (read == FileUtils::ReadResult::Unreadable) return "cannot be read";
    if (size == 0) return "empty file";
    switch (imageFormatOf(data, size)) {
    case ImageFormat::Png: return "damaged or oversized PNG data";
    case ImageFormat::Jpeg: return "damaged or oversized JPEG data";
    case ImageFormat::Unknown: break;
    }
    return "not a PNG or JPEG picture";
}

} // namespace

std::string TextureCache::keyFor(const std::string& fileName) const {
    if (fileName.empty()) return {};
    return FileUtils::instance().fullPathForFilename(fileName);
}

Texture2D* TextureCache::addImage(const std::string& fileName) { return load(fileName, 0); }

Texture2D* TextureCache::addImageReduced(const std::string& fileName, int halvings) {
    if (halvings < 1 || halvings > 3) return nullptr;
    return load(fileName, halvings);
}

Texture2D* TextureCache::load(const std::string& fileName, int halvings) {
    // The path opens the file, the key finds the texture: with halvings 2 the key is the path, a
    // line break and "1/4", so whole and reduced pictures never share an entry.
    const std::string path = keyFor(fileName);
    // '\n' never ends a path the file layer accepts: no file's key.
    const std::string key = halvings > 0 && !path.empty() ? path + "\n1/" + std::to_string(1 << halvings) : path;
    if (key.empty()) {
        if (!fileName.empty())
            reportProblemOnce("picture " + fileName, "picture " + printable(fileName) + ": outside the game's folders");
        return nullptr;
    }
    // A hit may still be pending; it is returned without waiting and without a reference for the
    // caller.
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;

    std::string bytes;
    const FileUtils::ReadResult read = FileUtils::instance().readString(path, bytes);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    Texture2D* texture = nullptr;
    if (gl::isContextCurrent()) {
        // The header gives the size now; the pixels are decoded on a worker.
        int width = 0, height = 0;
        if (!readImageSize(data, bytes.size(), width, height)) {
            reportProblemOnce("picture " + path,
                              "picture " + printable(fileName) + ": " + whyNotDecoded(read, data, bytes.size()));
            return nullptr;
        }
        // Counted from the whole picture's size even when it is to be halved: 800 x 600 costs
        // 480000 at any halving.
        const std::size_t cost = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        // The job takes the file's bytes over, so neither bytes nor data may be used in this
        // branch from here on.
        auto pixels = ImageWorkers::make([bytes = std::move(bytes), halvings] {
            return texturePixels(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), halvings);
        });
        if (holds_ > 0) held_.push_back({pixels, cost});
        else ImageWorkers::instance().enqueue(pixels, cost);
        // This size must match what texturePixels yields, as finishPending throws away pixels of
        // another size.
        texture = Texture2D::createPending(halvedSide(width, halvings), halvedSide(height, halvings), pixels);
        // The job is already queued or held by now, so a refused texture (larger than GL takes,
        // for one) has to cancel it.
        if (!texture) pixels->cancel();
        // In a new GL context the file is read and decoded again.
        else
            texture->setRemake([path, halvings, cost] {
                // Queued at once even while decoding is held. A file whose picture has changed
                // size since leaves the texture showing nothing.
                auto again = ImageWorkers::instance().submit(
                    [path, halvings] {
                        std::string file;
                        FileUtils::instance().readString(path, file);
                        return texturePixels(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), halvings);
                    },
                    cost);
                return again;
            });
    } else {
        // Without a context only the size is kept: nothing to do later.
        const Image image = decodeImage(data, bytes.size());
        if (image.empty()) {
            // Drawn as nothing; named once, however often it is asked for.
            reportProblemOnce("picture " + path,
                              "picture " + printable(fileName) + ": " + whyNotDecoded(read, data, bytes.size()));
            return nullptr;
        }
        if (halvings > 0) {
            // Premultiplied before averaging, so that the colour of transparent pixels does not
            // bleed into their neighbours.
            const Image small = halvedRGBA(premultipliedRGBA(image), halvings);
            texture = Texture2D::createWithPremultipliedRGBA(small.pixels.data(), small.width, small.height);
        } else {
            texture = Texture2D::createWithImage(image);
        }
    }
    if (!texture) return nullptr;
    texture->setSourceName(fileName);
    // The cache's own reference, given back by whichever method removes the entry.
    texture->retain();
    textures_.emplace(key, texture);
    if (texture->isPending()) pending_.push_back(texture);
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& fileNames) {
    for (const std::string& name : fileNames) addImage(name);
}

TextureCache::HoldDecoding::HoldDecoding() { ++instance().holds_; }

TextureCache::HoldDecoding::~HoldDecoding() {
    TextureCache& cache = instance();
    // Holds may nest: only the end of the last one queues the jobs.
    if (--cache.holds_ > 0) return;
    // Those dropped meanwhile are done (cancelled) and stay out.
    for (const Held& h : std::exchange(cache.held_, {})) ImageWorkers::instance().enqueue(h.job, h.cost);
}

// Looks for cached textures that setRemake's function has made pending again; the search keeps one
// already listed from being added twice.
void TextureCache::uploadRestored() {
    for (const auto& [key, texture] : textures_)
        if (texture->isPending() && std::find(pending_.begin(), pending_.end(), texture) == pending_.end())
            pending_.push_back(texture);
}

void TextureCache::uploadWhenReady(Texture2D* texture) {
    if (!texture || !texture->isPending()) return;
    texture->retain();
    others_.push_back(texture);
}

void TextureCache::removeWhenUnused(Texture2D* texture) {
    if (!texture || std::find(dropIfUnused_.begin(), dropIfUnused_.end(), texture) != dropIfUnused_.end()) return;
    // Unused already (held by the cache, and the frame's autorelease pool
    // for a picture first asked for this frame): dropped now, so that no
    // worker spends time decoding it meanwhile.
    const unsigned unused = 1 + (AutoreleasePool::instance().contains(texture) ? 1 : 0);
    // textureForKey finds whole pictures only, so a reduced one, which shares its source name,
    // fails this test and waits in the list for uploadReady.
    if (texture->referenceCount() == unused && textureForKey(texture->getSourceName()) == texture) {
        texture->cancelPending();
        removeTexture(texture);
        return;
    }
    texture->retain();
    dropIfUnused_.push_back(texture);
}

void TextureCache::uploadReady(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // The list's own reference keeps t alive through removeTexture; it is given back whether or
    // not the texture was dropped.
    for (Texture2D* t : std::exchange(dropIfUnused_, {})) {
        // Held by the cache and this list alone (and the frame's autorelease
        // pool, for a picture first asked for this frame).
        const unsigned unused = 2 + (AutoreleasePool::instance().contains(t) ? 1 : 0);
        if (t->referenceCount() == unused) {
            t->cancelPending();
            removeTexture(t);
        }
        t->release();
    }
    // Those already used (uploaded when drawn) or gone leave the lists.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](Texture2D* t) { return !t->isPending(); }),
                   pending_.end());
    // One budget, counted from the start of the call, serves both loops. It is tested before an
    // upload, so a large one can overrun it.
    auto spent = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs; };
    // A picture whose decoding is not done is stepped over, not waited for, and stays listed for
    // the next call.
    for (auto it = pending_.begin(); it != pending_.end() && !spent();)
        it = (*it)->uploadIfReady() ? pending_.erase(it) : it + 1;
    for (auto it = others_.begin(); it != others_.end();) {
        Texture2D* t = *it;
        // Nobody but this list wants it any more: not worth uploading.
        if (t->referenceCount() == 1) t->cancelPending();
        // With time left, a pending texture leaves once uploaded. With the budget spent, only
        // those no longer pending leave, the ones just cancelled included.
        if ((t->isPending() && !spent()) ? t->uploadIfReady() : !t->isPending()) {
            it = others_.erase(it);
            t->release();
        } else {
            ++it;
        }
    }
}

Texture2D* TextureCache::textureForKey(const std::string& fileName) const {
    const auto it = textures_.find(keyFor(fileName));
    return it == textures_.end() ? nullptr : it->second;
}

// To be called before the cache's reference is released, or pending_ could keep a pointer to a
// deleted texture.
void TextureCache::forget(Texture2D* texture) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), texture), pending_.end());
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    // Pictures still pending count as 0, and asking for byteSize does not force their upload as
    // name() would.
    for (const auto& [key, texture] : textures_) total += texture->byteSize();
    return total;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // Searched by pointer, not by source name, so reduced pictures are found too; a texture the
    // cache does not hold is left alone.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            forget(texture);
            texture->release();
            return;
        }
    }
}

// Drops the whole picture only: reduced ones are cached under longer keys and stay.
void TextureCache::removeTextureForKey(const std::string& fileName) {
    const auto it = textures_.find(keyFor(fileName));
    if (it == textures_.end()) return;
    Texture2D* texture = it->second;
    textures_.erase(it);
    forget(texture);
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's reference alone; a texture also waiting in others_ or
        // dropIfUnused_ has more and stays.
        if (it->second->referenceCount() == 1) {
            forget(it->second);
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    // The entries move aside so that the cache is already empty when their references go; clear()
    // is needed because a moved-from map's contents are unspecified.
    auto all = std::move(textures_);
    textures_.clear();
    pending_.clear();
    for (Texture2D* t : others_) t->release();
    others_.clear();
    for (Texture2D* t : dropIfUnused_) t->release();
    dropIfUnused_.clear();
    for (auto& [key, texture] : all) texture->release();
}

} // namespace eng
