#pragma once

#include <string>
#include <unordered_map>

namespace eng {

class Texture2D;

// Pictures by file name: a name relative to the resource folder, or an
// absolute path inside the writable or resource folder (FileUtils decides).
// The cache holds one reference to each texture it loaded.
class TextureCache {
public:
    static TextureCache& instance();

    // The cached texture, loading it on first use. Null when the file is
    // missing, refused or not a readable PNG/JPEG; failures are not cached,
    // so a picture written later (a saved screenshot) loads then.
    Texture2D* addImage(const std::string& fileName);
    Texture2D* textureForKey(const std::string& fileName) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& fileName);
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t count() const { return textures_.size(); }
    // GL bytes of the cached pictures (Texture2D::liveBytes counts render
    // targets and glyph atlases too).
    std::size_t bytes() const;

private:
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& fileName) const;

    std::unordered_map<std::string, Texture2D*> textures_; // key: resolved path
};

} // namespace eng
