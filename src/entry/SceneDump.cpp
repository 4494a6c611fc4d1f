#include "entry/SceneDump.h"

#include "entry/JsonWriter.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Geometry.h"
#include "platform/core/Engine.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <string>

namespace {

void writePair(JsonWriter& json, const char* name, float first, float second) {
    json.key(name).beginArray().number(first).number(second).endArray();
}

// A text, or null where the node has none.
void writeText(JsonWriter& json, const char* name, const std::string* text) {
    json.key(name);
    if (text != nullptr) {
        json.string(*text);
    } else {
        json.null();
    }
}

// A name, or null where it is empty (a sprite without a frame or a file, no music).
const std::string* nameOrNull(const std::string& name) {
    return name.empty() ? nullptr : &name;
}

void writeNode(JsonWriter& json, const engine::Node& node) {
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

    const engine::Rect box =
        node.nodeToWorldTransform().applyToRect(engine::Rect{{0, 0}, node.contentSize()});
    json.key("box")
        .beginArray()
        .number(box.origin.x)
        .number(box.origin.y)
        .number(box.size.width)
        .number(box.size.height)
        .endArray();

    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    writeText(json, "frame", sprite != nullptr ? nameOrNull(sprite->frameName()) : nullptr);
    writeText(json, "file", sprite != nullptr ? nameOrNull(sprite->fileName()) : nullptr);
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    writeText(json, "text", label != nullptr ? &label->text() : nullptr);
    const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
    json.key("enabled");
    if (item != nullptr) {
        json.boolean(item->isEnabled());
    } else {
        json.null();
    }

    json.key("children").beginArray();
    for (const engine::Node* child : node.children()) {
        writeNode(json, *child);
    }
    json.endArray();
    json.endObject();
}

} // namespace

std::string dumpScene(engine::Engine& engine) {
    engine::Director& director = engine.director();
    engine::AudioEngine& audio = engine.audio();
    JsonWriter json;
    json.beginObject();

    json.key("scene");
    if (const engine::Scene* scene = director.runningScene()) {
        writeNode(json, *scene);
    } else {
        json.null();
    }

    json.key("director").beginObject();
    json.key("paused").boolean(director.isPaused());
    json.key("ended").boolean(director.hasEnded());
    json.key("transition").boolean(director.isInTransition());
    json.endObject();

    json.key("audio").beginObject();
    writeText(json, "music", nameOrNull(audio.currentMusic()));
    json.key("musicPaused").boolean(audio.isMusicPaused());
    json.key("musicPlaying").boolean(audio.isMusicPlaying());
    json.key("effects").beginArray();
    for (const engine::AudioEngine::JournalEntry& entry : audio.takeJournal()) {
        if (entry.call == "playEffect") {
            json.string(entry.path);
        }
    }
    json.endArray();
    json.endObject();

    json.endObject();
    return json.text();
}
