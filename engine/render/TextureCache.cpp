#include "engine/render/TextureCache.h"

#include "engine/image/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"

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

    const std::vector<unsigned char> bytes = FileUtils::instance().getFileData(key);
    const Image image = decodeImage(bytes.data(), bytes.size());
    Texture2D* texture = image.empty() ? nullptr : Texture2D::createWithImage(image);
    if (!texture) return nullptr;
    texture->setSourceName(fileName);
    texture->retain();
    textures_.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& fileName) const {
    const auto it = textures_.find(keyFor(fileName));
    return it == textures_.end() ? nullptr : it->second;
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
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->referenceCount() == 1) {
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
    for (auto& [key, texture] : all) texture->release();
}

} // namespace eng
