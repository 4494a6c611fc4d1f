/*
 * Writes the running scene, the director's state and the audio journal as one JSON object.
 * dumpScene() builds the outer object and writeNode() walks the node tree depth first, each node
 * writing its own fields before its children. Fields that do not apply to a node's type are
 * written as null rather than left out, so nodes can be read alike; only the two scenes of a
 * cross-fade are extra keys. All helpers append to the same JsonWriter, so the order of calls is
 * the order of the text, and each begin needs its end.
 */
#include "entry/SceneDump.h"

#include "entry/JsonWriter.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Geometry.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/CrossFade.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

// The audio block lists at most this many of the latest calls.
constexpr std::size_t kDumpedAudioCalls = 64;

// Both numbers go into one array, so a position (3, 4) is written as [3,4] under its name.
void writePair(JsonWriter& json, const char* name, float first, float second) {
    json.key(name).beginArray().number(first).number(second).endArray();
}

// A text, or null where the node has none.
void writeText(JsonWriter& json, const char* name, const std::string* text) {
    // The key is written in either case; a value must follow it before the next key.
    json.key(name);
    if (text != nullptr) {
        json.string(*text);
    } else {
        json.null();
    }
}

// A name, or null where it is empty (a sprite without a frame or a file, no music).
const std::string* nameOrNull(const std::string& name) {
    // The result points into the caller's string, so it may be used only as long as that string
    // lives.
    return name.empty() ? nullptr : &name;
}

// Sprites, labels and colour layers have a colour; other nodes none.
std::optional<engine::Color3> colourOf(const engine::Node& node) {
    // A dynamic_cast also matches derived classes, so subclasses of these three types report their
    // colour too.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        return sprite->color();
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        return label->color();
    }
    if (const auto* layer = dynamic_cast<const engine::ColorLayer*>(&node)) {
        return layer->color();
    }
    return std::nullopt;
}

// `areaOrigin`: where the drawing area lies in the window, so that boxes are window
// coordinates whatever bars surround the area.
void writeNode(JsonWriter& json, const engine::Node& node, engine::Vec2 areaOrigin);

// A scene of a cross-fade, or null where it has none.
void writeSceneOrNull(JsonWriter& json, const char* name, const engine::Scene* scene,
                      engine::Vec2 areaOrigin) {
    json.key(name);
    if (scene != nullptr) {
        writeNode(json, *scene, areaOrigin);
    } else {
        json.null();
    }
}

// Calls itself for children and, through writeSceneOrNull(), for the scenes of a cross-fade. It
// leaves the writer just after one complete object, so it can stand wherever a value may.
void writeNode(JsonWriter& json, const engine::Node& node, engine::Vec2 areaOrigin) {
    json.beginObject();
    json.key("class").string(node.className());
    json.key("tag").integer(node.tag());
    json.key("z").integer(node.zOrder());
    writePair(json, "position", node.position().x, node.position().y);
    writePair(json, "anchor", node.anchorPoint().x, node.anchorPoint().y);
    writePair(json, "scale", node.scaleX(), node.scaleY());
    json.key("rotation").number(node.rotation());
    json.key("visible").boolean(node.isVisible());
    json.key("opacity").integer(node.opacity());
    writePair(json, "size", node.contentSize().width, node.contentSize().height);

    // The node's own rectangle starts at (0, 0) and has the content size; the transform carries it
    // through all parents into world coordinates.
    const engine::Rect box =
        node.nodeToWorldTransform().applyToRect(engine::Rect{{0, 0}, node.contentSize()});
    // Only the origin is shifted. With the area at (0, 60), a box at (10, 20) of size 30 x 40 is
    // written as [10,80,30,40].
    json.key("box")
        .beginArray()
        .number(box.origin.x + areaOrigin.x)
        .number(box.origin.y + areaOrigin.y)
        .number(box.size.width)
        .number(box.size.height)
        .endArray();

    // Null for nodes that are not sprites; the flip, frame and file fields below all depend on it.
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    // Sprites turn over horizontally only, so their y flip is always false.
    json.key("flip");
    if (sprite != nullptr) {
        json.beginArray().boolean(sprite->isFlipX()).boolean(false).endArray();
    } else {
        json.null();
    }
    json.key("color");
    if (const std::optional<engine::Color3> colour = colourOf(node)) {
        json.beginArray().integer(colour->r).integer(colour->g).integer(colour->b).endArray();
    } else {
        json.null();
    }
    json.key("actions").integer(static_cast<long long>(node.numberOfRunningActions()));

    writeText(json, "frame", sprite != nullptr ? nameOrNull(sprite->frameName()) : nullptr);
    writeText(json, "file", sprite != nullptr ? nameOrNull(sprite->fileName()) : nullptr);
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    // The label's text goes in directly and not through nameOrNull(), so an empty label shows ""
    // while null means that the node is no label.
    writeText(json, "text", label != nullptr ? &label->text() : nullptr);
    const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
    // Null says that the node is no menu item, which differs from an item that is switched off.
    json.key("enabled");
    if (item != nullptr) {
        json.boolean(item->isEnabled());
    } else {
        json.null();
    }

    // A cross-fade has no children of its own: what the player sees are the two scenes.
    if (const auto* fade = dynamic_cast<const engine::CrossFade*>(&node)) {
        // Both scenes get the same area origin, since their boxes are computed in world
        // coordinates as well.
        writeSceneOrNull(json, "outgoing", fade->outgoing(), areaOrigin);
        writeSceneOrNull(json, "incoming", fade->incoming(), areaOrigin);
    }

    json.key("children").beginArray();
    for (const engine::Node* child : node.children()) {
        // The offset is passed on unchanged: world transforms already include the parents, so
        // adding a parent's position here would count it twice.
        writeNode(json, *child, areaOrigin);
    }
    json.endArray();
    json.endObject();
}

} // namespace

std::string dumpScene(engine::Engine& engine) {
    engine::Director& director = engine.director();
    engine::AudioEngine& audio = engine.audio();
    // Used twice: its origin shifts the node boxes into the window, and the whole box is written
    // as "area".
    const engine::Rect area = director.drawingArea().box();
    JsonWriter json;
    json.beginObject();

    json.key("scene");
    // Without a running scene the dump is still complete, with "scene" as null and the director
    // and audio parts filled in.
    if (const engine::Scene* scene = director.runningScene()) {
        writeNode(json, *scene, area.origin);
    } else {
        json.null();
    }

    json.key("director").beginObject();
    json.key("paused").boolean(director.isPaused());
    json.key("ended").boolean(director.hasEnded());
    json.key("transition").boolean(director.isInTransition());
    json.key("area")
        .beginArray()
        .number(area.origin.x)
        .number(area.origin.y)
        .number(area.size.width)
        .number(area.size.height)
        .endArray();
    json.endObject();

    json.key("audio").beginObject();
    writeText(json, "music", nameOrNull(audio.currentMusic()));
    json.key("musicPaused").boolean(audio.isMusicPaused());
    json.key("musicPlaying").boolean(audio.isMusicPlaying());
    // Fetched once into a local, so that the effects and the calls below describe the same
    // entries.
    const std::vector<engine::AudioEngine::JournalEntry> journal = audio.takeJournal();
    json.key("effects").beginArray();
    for (const engine::AudioEngine::JournalEntry& entry : journal) {
        // The effects are picked from the whole journal, so one may be listed here though its call
        // is among those left out below.
        if (entry.call == "playEffect") {
            json.string(entry.path);
        }
    }
    json.endArray();
    // The min keeps the unsigned subtraction from going below zero: 100 entries give 100 - 64 =
    // 36, and 10 entries give 10 - 10 = 0.
    const std::size_t leftOut = journal.size() - std::min(journal.size(), kDumpedAudioCalls);
    json.key("callsLeftOut").integer(static_cast<long long>(leftOut));
    json.key("calls").beginArray();
    // Starts behind the skipped entries, so the latest calls remain, in journal order: with 100
    // entries, indices 36 to 99.
    for (std::size_t i = leftOut; i < journal.size(); ++i) {
        const engine::AudioEngine::JournalEntry& entry = journal[i];
        json.beginObject();
        json.key("call").string(entry.call);
        // Calls without a path get null here, so each entry has the same four keys.
        writeText(json, "file", nameOrNull(entry.path));
        json.key("handle").integer(entry.handle);
        json.key("frame").integer(static_cast<long long>(entry.frame));
        json.endObject();
    }
    json.endArray();
    json.endObject();

    json.endObject();
    // The writer is local, so its text is copied into the result before the writer goes away.
    return json.text();
}
