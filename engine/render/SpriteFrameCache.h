#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class SpriteFrame;

// One global table of named frames, filled from frame lists (Apple XML
// plists, docs/formats.md). The cache holds one reference to each frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads the list and its texture (metadata textureFileName, relative to
    // the list's folder). False, adding nothing, when either is missing or
    // unreadable; frames with malformed entries are skipped. Loading a list
    // again is a no-op. A frame name already known is replaced.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    SpriteFrame* spriteFrameByName(const std::string& name) const;

    // Removes the list's frames, except names another list or
    // addSpriteFrame has since replaced.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    // Drops frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t count() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    bool load(const std::string& plist, const std::string* textureFile);
    void store(SpriteFrame* frame, const std::string& name);

    std::unordered_map<std::string, SpriteFrame*> frames_;
    std::unordered_map<std::string, std::vector<std::string>> namesByList_;
    // The list whose frame a name holds now; a later list or addSpriteFrame
    // taking the name over takes it from the earlier list.
    std::unordered_map<std::string, std::string> listByName_;
};

} // namespace eng
