#include "platform/resources/SpriteFrameCache.h"

#include "platform/base/Current.h"
#include "platform/base/Log.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/AtlasText.h"
#include "platform/resources/FileBytes.h"
#include "platform/resources/PlistNesting.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/Texture.h"
#include "platform/resources/TextureCache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <plist/plist.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// Lets a unique_ptr free the whole tree on every return path. Nodes fetched from the tree belong
// to it and must not be freed on their own.
struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistOwner = std::unique_ptr<void, PlistDeleter>;

// An atlas nests four containers at most: its root, "frames", one frame and a frame's list of
// aliases. Twice that leaves room for what other packers add; deeper trees are refused before
// the property-list library, which recurses once per level, ever sees them.
constexpr int maxAtlasNesting = 8;

// One frame as the atlas describes it, before its sheet is known.
struct FrameEntry {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Gives nothing for a missing key as well as for a value of another type. The view points into the
// node's own text, so it is valid only while the tree lives.
std::optional<std::string_view> stringValue(plist_t dict, const char* key) {
    plist_t node = plist_dict_get_item(dict, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING) {
        return std::nullopt;
    }
    std::uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    return std::string_view(text, length);
}

// Whether every key and text of the tree is free of NUL characters. The binary form allows them,
// but libplist aborts when asked for a dictionary key that holds one; its XML form writes every
// character as it stands, so they show there first.
bool holdsNoNulCharacter(plist_t root) {
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    // A conversion that yields no XML counts as a failure too, so an unchecked tree is not read
    // further.
    const bool clean = xml != nullptr && std::memchr(xml, '\0', length) == nullptr;
    plist_to_xml_free(xml);
    return clean;
}

// Reads the frames dictionary; the reason of the first fault goes to `fault`.
std::optional<std::vector<FrameEntry>> readFrames(plist_t frames, std::string& fault) {
    std::vector<FrameEntry> entries;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(frames, &iterator);
    while (true) {
        // The key is a copy that the caller must free, while the value stays part of the tree. A
        // null value marks the end of the dictionary.
        char* rawKey = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(frames, iterator, &rawKey, &value);
        if (!value) {
            std::free(rawKey);
            break;
        }
        FrameEntry entry;
        entry.name = rawKey ? rawKey : "";
        std::free(rawKey);
        if (plist_get_node_type(value) != PLIST_DICT) {
            // Faults leave the loop by break rather than return, so that the iterator below is
            // freed on every path. A non-empty `fault` is then what tells failure from success, so
            // the caller must pass it in empty.
            fault = "frame " + entry.name + " is not a dictionary";
            break;
        }
        const auto frame = stringValue(value, "frame");
        const auto rect = frame ? parseAtlasRect(*frame) : std::nullopt;
        const auto offsetText = stringValue(value, "offset");
        const auto offset = offsetText ? parseAtlasPoint(*offsetText) : std::nullopt;
        const auto sourceText = stringValue(value, "sourceSize");
        const auto source = sourceText ? parseAtlasSize(*sourceText) : std::nullopt;
        if (!rect || !offset || !source) {
            // Only the first bad field is named, in the order frame, offset, sourceSize.
            fault = "frame " + entry.name + " lacks a well-formed " +
                    (!rect     ? "\"frame\""
                     : !offset ? "\"offset\""
                               : "\"sourceSize\"");
            break;
        }
        // The key is optional: without it the frame counts as upright.
        if (plist_t rotated = plist_dict_get_item(value, "rotated")) {
            if (plist_get_node_type(rotated) != PLIST_BOOLEAN) {
                fault = "frame " + entry.name + " has a \"rotated\" that is not a boolean";
                break;
            }
            std::uint8_t flag = 0;
            plist_get_bool_val(rotated, &flag);
            entry.rotated = flag != 0;
        }
        entry.rect = *rect;
        entry.offset = *offset;
        entry.originalSize = *source;
        entries.push_back(std::move(entry));
    }
    std::free(iterator);
    if (!fault.empty()) {
        return std::nullopt;
    }
    // An empty dictionary gives an empty list, not a failure, so such an atlas adds 0 frames
    // without a log line.
    return entries;
}

// The sheet cell a frame occupies: a rotated frame is stored turned, its width and height
// swapped.
bool fitsInSheet(const FrameEntry& entry, const Texture& sheet) {
    // With a rect of {{100,0},{30,50}} a rotated frame covers 50 by 30 and ends at x = 150, so a
    // sheet 140 wide refuses it, though upright it would end at 130. Touching the far edge is
    // allowed. Sizes need no sign test because the parser refuses negative ones.
    const float cellWidth = entry.rotated ? entry.rect.size.height : entry.rect.size.width;
    const float cellHeight = entry.rotated ? entry.rect.size.width : entry.rect.size.height;
    return entry.rect.origin.x >= 0 && entry.rect.origin.y >= 0 &&
           entry.rect.origin.x + cellWidth <= static_cast<float>(sheet.width()) &&
           entry.rect.origin.y + cellHeight <= static_cast<float>(sheet.height());
}

// Whether a relative file name stays in the folder it is relative to: not absolute and without
// a ".." part. An atlas names its sheet; it has no business reading files elsewhere.
bool staysInFolder(std::string_view name) {
    if (name.starts_with('/')) {
        return false;
    }
    // Compares whole parts between slashes: "a/../b" is refused at its second part, while "a..b"
    // passes. Without a further slash the part runs to the end of the name, and `start` then moves
    // past the size and ends the loop.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        if (name.substr(start, slash - start) == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

// Keeps the slash with the folder: "ui/menu.plist" and "menu.png" give "ui/menu.png". A file
// without a folder gives the sibling's name alone.
std::string siblingPath(const std::string& file, std::string_view sibling) {
    const auto slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : file.substr(0, slash + 1);
    return folder + std::string(sibling);
}

// Returns the 0 that the loaders report for a failure, so a caller can log and leave in one
// statement.
std::size_t rejectAtlas(const std::string& plistPath, const std::string& why) {
    logTagged("engine", "atlas %s: %s; no frames loaded from it", plistPath.c_str(), why.c_str());
    return 0;
}

} // namespace

SpriteFrameCache::SpriteFrameCache() = default;

SpriteFrameCache::~SpriteFrameCache() = default;

std::size_t SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    // A failed atlas counts as loaded too, so that its fault is logged once.
    if (!loadedAtlases_.insert(plistPath).second) {
        return 0;
    }
    std::string failure;
    const auto data = FileBytes::read(Current<AssetRoot>::get().resolve(plistPath), failure);
    if (!data) {
        return rejectAtlas(plistPath, "cannot read the file (" + failure + ")");
    }
    return addFramesOfAtlas(plistPath, *data);
}

// Shares loadedAtlases_ with the file version, so a path loaded by either one is skipped by the
// other.
std::size_t SpriteFrameCache::addSpriteFramesWithData(const std::string& plistPath,
                                                      std::string_view data) {
    if (!loadedAtlases_.insert(plistPath).second) {
        return 0;
    }
    return addFramesOfAtlas(plistPath, data);
}

std::size_t SpriteFrameCache::addFramesOfAtlas(const std::string& plistPath,
                                               std::string_view data) {
    auto reject = [&](const std::string& why) { return rejectAtlas(plistPath, why); };
    if (data.size() > std::numeric_limits<std::uint32_t>::max()) {
        return reject("the file is too large");
    }
    if (nestsDeeperThan(data, maxAtlasNesting)) {
        return reject("its dictionaries and arrays nest more than " +
                      std::to_string(maxAtlasNesting) + " deep, deeper than an atlas needs");
    }
    plist_t rawRoot = nullptr;
    plist_from_memory(data.data(), static_cast<std::uint32_t>(data.size()), &rawRoot);
    const PlistOwner root(rawRoot);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) {
        return reject("not a well-formed property list dictionary");
    }
    if (!holdsNoNulCharacter(root.get())) {
        return reject("a key or text holds a NUL character");
    }
    plist_t frames = plist_dict_get_item(root.get(), "frames");
    if (!frames || plist_get_node_type(frames) != PLIST_DICT) {
        return reject("no \"frames\" dictionary");
    }
    plist_t metadata = plist_dict_get_item(root.get(), "metadata");
    const auto sheetName = metadata && plist_get_node_type(metadata) == PLIST_DICT
                               ? stringValue(metadata, "textureFileName")
                               : std::nullopt;
    if (!sheetName || sheetName->empty()) {
        return reject("no \"metadata\" \"textureFileName\"");
    }
    if (!staysInFolder(*sheetName)) {
        return reject("its \"textureFileName\" " + std::string(*sheetName) +
                      " leaves the atlas's folder");
    }

    std::string fault;
    const auto entries = readFrames(frames, fault);
    if (!entries) {
        return reject(fault);
    }

    const std::string sheetPath = siblingPath(plistPath, *sheetName);
    Texture* sheet = Current<TextureCache>::get().addImage(sheetPath);
    if (sheet->isEmpty()) {
        return reject("its sheet " + sheetPath + " cannot be read");
    }
    for (const FrameEntry& entry : *entries) {
        if (!fitsInSheet(entry, *sheet)) {
            return reject("frame " + entry.name + " lies outside its sheet " + sheetPath);
        }
    }

    for (const FrameEntry& entry : *entries) {
        frames_[entry.name] =
            SpriteFrame::create(sheet, entry.rect, entry.rotated, entry.offset, entry.originalSize);
    }
    return entries->size();
}

// A null frame is ignored, and an existing name is replaced. loadedAtlases_ is not touched, so
// this does not stop an atlas from loading.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        frames_[name] = frame;
    }
}

// The pointer is borrowed from the cache: a caller that keeps it across a removal or replacement
// must retain it.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    auto found = frames_.find(name);
    if (found != frames_.end()) {
        return found->second.get();
    }
    if (warnedNames_.insert(name).second) {
        logTagged("engine", "no sprite frame named %s", name.c_str());
    }
    return nullptr;
}

// Frames retained elsewhere live on. Failed atlases are forgotten as well, so they are tried and
// logged again, but warnedNames_ stays and a missing name is not reported twice.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedAtlases_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    const auto removed = std::erase_if(
        frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    // An atlas whose frames went may be loaded again later.
    if (removed > 0) {
        // Frames do not record their atlas, so all paths are forgotten, even those of atlases that
        // lost nothing. Loading one of these again replaces its cached frames with new objects.
        loadedAtlases_.clear();
    }
}

} // namespace engine
