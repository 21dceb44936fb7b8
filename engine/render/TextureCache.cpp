#include "engine/render/TextureCache.h"

#include "engine/image/ImageCodec.h"
#include "engine/image/ImageWorkers.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>
#include <chrono>

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() {
    // Process exit: the GL context is usually gone; only the sizes are freed.
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& fileName) const {
    if (fileName.empty()) return {};
    return FileUtils::instance().fullPathForFilename(fileName);
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    const std::string key = keyFor(fileName);
    if (key.empty()) return nullptr;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;

    std::vector<unsigned char> bytes = FileUtils::instance().getFileData(key);
    Texture2D* texture = nullptr;
    if (gl::isContextCurrent()) {
        // The header gives the size now; the pixels are decoded on a worker.
        int width = 0, height = 0;
        if (!readImageSize(bytes.data(), bytes.size(), width, height)) return nullptr;
        auto pixels = ImageWorkers::instance().submit(
            [bytes = std::move(bytes)] { return premultipliedRGBA(decodeImage(bytes.data(), bytes.size())); });
        texture = Texture2D::createPending(width, height, pixels);
        if (!texture) pixels->cancel();
    } else {
        // Without a context only the size is kept: nothing to do later.
        const Image image = decodeImage(bytes.data(), bytes.size());
        texture = image.empty() ? nullptr : Texture2D::createWithImage(image);
    }
    if (!texture) return nullptr;
    texture->setSourceName(fileName);
    texture->retain();
    textures_.emplace(key, texture);
    if (texture->isPending()) pending_.push_back(texture);
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& fileNames) {
    for (const std::string& name : fileNames) addImage(name);
}

void TextureCache::uploadReady(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Those already used (uploaded when drawn) or gone leave the list.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](Texture2D* t) { return !t->isPending(); }),
                   pending_.end());
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs) break;
        it = (*it)->uploadIfReady() ? pending_.erase(it) : it + 1;
    }
}

Texture2D* TextureCache::textureForKey(const std::string& fileName) const {
    const auto it = textures_.find(keyFor(fileName));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::forget(Texture2D* texture) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), texture), pending_.end());
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, texture] : textures_) total += texture->byteSize();
    return total;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            forget(texture);
            texture->release();
            return;
        }
    }
}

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
    auto all = std::move(textures_);
    textures_.clear();
    pending_.clear();
    for (auto& [key, texture] : all) texture->release();
}

} // namespace eng
