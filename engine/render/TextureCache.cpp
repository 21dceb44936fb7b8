#include "engine/render/TextureCache.h"

#include "engine/base/Printable.h"
#include "engine/base/Problems.h"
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

namespace {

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

Texture2D* TextureCache::addImage(const std::string& fileName) {
    const std::string key = keyFor(fileName);
    if (key.empty()) {
        if (!fileName.empty())
            reportProblemOnce("picture " + fileName, "picture " + printable(fileName) + ": outside the game's folders");
        return nullptr;
    }
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;

    std::string bytes;
    const FileUtils::ReadResult read = FileUtils::instance().readString(key, bytes);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const Image image = decodeImage(data, bytes.size());
    if (image.empty()) {
        // Drawn as nothing; named once, however often it is asked for.
        reportProblemOnce("picture " + key,
                          "picture " + printable(fileName) + ": " + whyNotDecoded(read, data, bytes.size()));
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithImage(image);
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
