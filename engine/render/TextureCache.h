#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class ImageJob;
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
    //
    // With a GL context the texture comes back at once, its size read from
    // the file's header, while a worker decodes the pixels (ImageWorkers);
    // they are uploaded by uploadReady or when the texture is first drawn,
    // whichever comes first, so nothing ever draws half a picture. A file
    // whose header reads but whose pixels do not shows nothing.
    Texture2D* addImage(const std::string& fileName);
    // The picture halved `halvings` times (1 to 3: each 2 x 2 pixels
    // averaged, again and again), cached apart from the whole one under the
    // same source name: for a picture only ever shown small (a thumbnail of
    // a saved screenshot), a quarter of the texture memory a halving.
    Texture2D* addImageReduced(const std::string& fileName, int halvings);
    Texture2D* addImageHalved(const std::string& fileName) { return addImageReduced(fileName, 1); }
    // Starts loading pictures a scene will show later (the cells of a grid
    // not yet open), so that showing them costs no decoding then.
    void preload(const std::vector<std::string>& fileNames);
    // Uploads pictures whose decoding has finished, for at most about
    // budgetMs (at least one if any is ready); the renderer runs it as a
    // frame begins.
    void uploadReady(double budgetMs);
    // A texture of pixels still being made that is not the cache's (a page
    // of packed pictures), uploaded by uploadReady with the cache's own; it
    // is kept alive until then.
    void uploadWhenReady(Texture2D* texture);
    Texture2D* textureForKey(const std::string& fileName) const;
    // A new GL context: cached pictures being decoded again upload as the
    // frames begin, as when they were first loaded.
    void uploadRestored();
    // Drops the cached texture, now if nothing but the cache holds it, else
    // as the next frame begins if by then nothing does (a picture its
    // sprites now show from a packed page), its pixels undecoded and
    // unloaded if they still were.
    void removeWhenUnused(Texture2D* texture);

    // While one is alive, a picture loaded for the first time gets its size
    // at once but is queued for decoding only as the last one ends, unless
    // it was dropped by then. A grid holds one while it makes its cells and
    // packs their pictures into a page: the page shows them instead, and
    // their own decoding would only keep the workers from the page's.
    class HoldDecoding {
    public:
        HoldDecoding();
        ~HoldDecoding();
        HoldDecoding(const HoldDecoding&) = delete;
        HoldDecoding& operator=(const HoldDecoding&) = delete;
    };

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
    Texture2D* load(const std::string& fileName, int halvings);
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& fileName) const;
    void forget(Texture2D* texture);

    std::unordered_map<std::string, Texture2D*> textures_; // key: resolved path
    std::vector<Texture2D*> pending_;                      // cached, pixels not uploaded yet
    std::vector<Texture2D*> others_;                       // retained, not cached, pixels not uploaded yet
    std::vector<Texture2D*> dropIfUnused_;                 // retained, cached
    struct Held {
        std::shared_ptr<ImageJob> job;
        std::size_t cost;
    };
    int holds_ = 0;
    std::vector<Held> held_; // jobs made while held, not yet queued
};

} // namespace eng
