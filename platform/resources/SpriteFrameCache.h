#pragma once

#include "platform/base/Ref.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class SpriteFrame;

// Sprite frames by name, loaded from property-list atlases: a dictionary "frames" (name ->
// "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated", "sourceColorRect", "sourceSize"
// "{w,h}") and "metadata" ("format" 2, "size", "textureFileName" relative to the atlas). A
// missing, malformed or truncated atlas loads no frames from that file and logs why; so does one
// whose sheet lies outside the atlas's folder (an absolute name or one with a ".." part).
class SpriteFrameCache {
  public:
    SpriteFrameCache();
    ~SpriteFrameCache();
    // Loads the frames of an atlas (an asset path); loading the same atlas again does nothing.
    // Returns the number of frames added.
    std::size_t addSpriteFramesWithFile(const std::string& plistPath);
    // The same for atlas bytes already in memory: `plistPath` names the atlas in the log and in
    // the once-only check, and its sheet is looked for beside it.
    std::size_t addSpriteFramesWithData(const std::string& plistPath, std::string_view data);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame, or null; a missing name logs one warning per name.
    [[nodiscard]] SpriteFrame* spriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Drops frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    [[nodiscard]] std::size_t size() const { return frames_.size(); }

  private:
    std::size_t addFramesOfAtlas(const std::string& plistPath, std::string_view data);

    std::map<std::string, Ref<SpriteFrame>> frames_;
    std::set<std::string> loadedAtlases_;
    std::set<std::string> warnedNames_;
};

} // namespace engine
