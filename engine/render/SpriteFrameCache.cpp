/*
 * Fills one global table of named sprite frames from plist frame lists. load reads and parses a
 * list, gets its atlas from TextureCache, checks each entry in atlas pixels, converts it to design
 * points and stores the frame. Three maps must stay in step: frames_ owns a reference per name,
 * namesByList_ marks a list as loaded and records the names it added, and listByName_ tells which
 * list a name's current frame came from. Removing a list relies on that last map to spare names
 * taken over by others.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/ContentScale.h"
#include "engine/base/Printable.h"
#include "engine/base/Problems.h"
#include "engine/image/Image.h"
#include "engine/render/Plist.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace eng {

namespace {

// Keeps the slash, so "ui/icons.plist" gives "ui/" and a file name can be appended directly; a
// path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The untrimmed size and the offset of a frame are in the atlas's pixels;
// an atlas is at most kMaxImageSide square, and this leaves room for
// generous trimming while keeping vertices sane.
constexpr float kMaxFrameExtent = 4.0f * kMaxImageSide;

// NaN fails both comparisons and is refused as well.
bool withinFrameExtent(float v) { return v >= -kMaxFrameExtent && v <= kMaxFrameExtent; }

struct FrameGeometry {
    Rect rect;
    Vec2 offset;
    Size source;
    bool rotated = false;
};

// Format 2 keys, with the format 3 names as a fallback.
bool readFrame(const PlistValue& entry, FrameGeometry& g) {
    // On false g may be half filled, which is why load starts each entry with a fresh one.
    if (!entry.isDict()) return false;
    const PlistValue& frame = entry["frame"].type != PlistValue::Type::None ? entry["frame"] : entry["textureRect"];
    if (!parsePlistRect(frame.asString(), g.rect)) return false;
    if (g.rect.size.width <= 0 || g.rect.size.height <= 0 || g.rect.origin.x < 0 || g.rect.origin.y < 0) return false;
    const PlistValue& offset = entry["offset"].type != PlistValue::Type::None ? entry["offset"] : entry["spriteOffset"];
    if (offset.type != PlistValue::Type::None && (!parsePlistVec2(offset.asString(), g.offset) ||
                                                  !withinFrameExtent(g.offset.x) || !withinFrameExtent(g.offset.y)))
        return false;
    const PlistValue& source =
        entry["sourceSize"].type != PlistValue::Type::None ? entry["sourceSize"] : entry["spriteSourceSize"];
    // Without a source size the frame counts as untrimmed in size.
    if (source.type == PlistValue::Type::None) g.source = g.rect.size;
    else if (!parsePlistSize(source.asString(), g.source) || g.source.width <= 0 || g.source.height <= 0 ||
             !withinFrameExtent(g.source.width) || !withinFrameExtent(g.source.height))
        return false;
    g.rotated =
        entry["rotated"].type != PlistValue::Type::None ? entry["rotated"].asBool() : entry["textureRotated"].asBool();
    return true;
}

// The stored region (rotated: height by width) must lie inside the atlas.
bool fitsIn(const FrameGeometry& g, int atlasW, int atlasH) {
    // A rotated 50 by 200 frame at (100, 0) takes up 200 by 50, so the atlas must be at least 300
    // wide and 50 high.
    const float w = g.rotated ? g.rect.size.height : g.rect.size.width;
    const float h = g.rotated ? g.rect.size.width : g.rect.size.height;
    return g.rect.origin.x + w <= atlasW && g.rect.origin.y + h <= atlasH;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return load(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return load(plist, &textureFile);
}

bool SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
    // Only the list's path is looked up: adding it again with another textureFile changes nothing.
    if (namesByList_.count(plist)) return true;
    // A broken list leaves its frames out; it is named once, not each time
    // a sprite asks for one of them.
    const auto broken = [&](const std::string& why) {
        reportProblemOnce("frame list " + plist, "frame list " + printable(plist) + ": " + why);
        return false;
    };
    std::string bytes;
    switch (FileUtils::instance().readString(plist, bytes)) {
    case FileUtils::ReadResult::Missing: return broken("missing");
    case FileUtils::ReadResult::Unreadable: return broken("cannot be read");
    case FileUtils::ReadResult::Read: break;
    }
    const PlistValue root = parsePlist(bytes.data(), bytes.size());
    const PlistValue& frames = root["frames"];
    if (!frames.isDict()) return broken("not a frame list (no frames dictionary)");

    std::string texturePath;
    if (textureFile) {
        texturePath = *textureFile;
    } else {
        const std::string& name = root["metadata"]["textureFileName"].asString();
        if (name.empty()) return broken("names no picture (metadata textureFileName)");
        texturePath = folderOf(plist) + name;
    }
    Texture2D* texture = TextureCache::instance().addImage(texturePath);
    if (!texture) return broken("its picture " + printable(texturePath) + " cannot be loaded");

    constexpr float s = static_cast<float>(kContentScale);
    // Created only once the picture is there, so a list that failed earlier can be tried again.
    // From here on it counts as loaded, even if each entry turns out damaged.
    std::vector<std::string>& names = namesByList_[plist];
    std::size_t damaged = 0;
    for (const auto& [name, entry] : frames.dict) {
        FrameGeometry g;
        if (name.empty() || !readFrame(entry, g) || !fitsIn(g, texture->getPixelsWide(), texture->getPixelsHigh())) {
            ++damaged;
            continue;
        }
        // Divided only after fitsIn, which compares with the atlas in pixels. At a scale of 2, a
        // 64 pixel side would become 32 points.
        const Rect rect(g.rect.origin.x / s, g.rect.origin.y / s, g.rect.size.width / s, g.rect.size.height / s);
        SpriteFrame* frame = SpriteFrame::create(texture, rect, g.rotated, Vec2(g.offset.x / s, g.offset.y / s),
                                                 Size(g.source.width / s, g.source.height / s));
        if (!frame) {
            ++damaged;
            continue;
        }
        store(frame, name);
        // Takes the name over from whichever list held it before.
        listByName_[name] = plist;
        names.push_back(name);
    }
    // Called for its report alone; the false it returns is dropped, since the intact frames are in
    // use.
    if (damaged > 0)
        broken(std::to_string(damaged) + " of " + std::to_string(frames.dict.size()) +
               " frames are damaged or outside the picture, left out");
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    store(frame, name);
    // The name now belongs to no list, so removing the list that once supplied it leaves this
    // frame in place.
    listByName_.erase(name);
}

void SpriteFrameCache::store(SpriteFrame* frame, const std::string& name) {
    // Retained before any old frame is released, so storing the same frame again under its name
    // does not destroy it.
    frame->retain();
    // A frame carries one name: stored under a second, it stays findable by both but reports the
    // later one.
    frame->setName(name);
    auto [it, inserted] = frames_.emplace(name, frame);
    if (!inserted) {
        it->second->release();
        it->second = frame;
    }
}

// Adds no reference; a caller that keeps the frame past its removal from the cache must retain it.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    const auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* frame = it->second;
    frames_.erase(it);
    listByName_.erase(name);
    // Released last, because name may refer to the frame's own string, which the erase above still
    // reads. namesByList_ is left alone, so the list still counts as loaded and adding it again
    // does not bring the frame back.
    frame->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto it = namesByList_.find(plist);
    if (it == namesByList_.end()) return;
    for (const std::string& name : it->second) {
        const auto owner = listByName_.find(name);
        // If lists A and B both define "hero" and B was loaded later, removing A keeps B's frame.
        // Removing B drops the name altogether, as A's frame was released when it was replaced.
        if (owner != listByName_.end() && owner->second == plist) removeSpriteFrameByName(name);
    }
    namesByList_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of one is the cache's own reference.
        if (it->second->referenceCount() == 1) {
            it->second->release();
            // Done before frames_.erase, which destroys the key that it->first refers to.
            listByName_.erase(it->first);
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
    // A list that lost frames is read again in full by its next add.
    for (auto it = namesByList_.begin(); it != namesByList_.end();) {
        bool all = true;
        for (const std::string& name : it->second) all = all && frames_.count(name);
        it = all ? std::next(it) : namesByList_.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    // The table is moved out first, so the cache is already empty while releases destroy frames.
    auto all = std::move(frames_);
    frames_.clear();
    namesByList_.clear();
    listByName_.clear();
    for (auto& [name, frame] : all) frame->release();
}

} // namespace eng
