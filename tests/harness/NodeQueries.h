#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

// Searches of a scene graph for tests. Every search visits `root` and its subtree in tree
// order (a node before its children, children in drawing order) and returns all matches;
// a null root has none.
[[nodiscard]] std::vector<engine::Node*>
findNodes(engine::Node* root, const std::function<bool(const engine::Node&)>& matches);

// Nodes whose class name (Node::className) is `className`.
[[nodiscard]] std::vector<engine::Node*> findByClass(engine::Node* root,
                                                     std::string_view className);
// Sprites showing the sprite frame `frameName`.
[[nodiscard]] std::vector<engine::Sprite*> findByFrame(engine::Node* root,
                                                       std::string_view frameName);
// Sprites made from the picture file `fileName`.
[[nodiscard]] std::vector<engine::Sprite*> findByFile(engine::Node* root,
                                                      std::string_view fileName);
// Labels showing `text`.
[[nodiscard]] std::vector<engine::Label*> findByText(engine::Node* root, std::string_view text);

// Nodes of type T (or derived from it).
template <class T> [[nodiscard]] std::vector<T*> findAll(engine::Node* root) {
    std::vector<T*> found;
    for (engine::Node* node : findNodes(
             root, [](const engine::Node& n) { return dynamic_cast<const T*>(&n) != nullptr; })) {
        found.push_back(dynamic_cast<T*>(node));
    }
    return found;
}

// The node's content rectangle in window coordinates (origin bottom-left), axis-aligned.
[[nodiscard]] engine::Rect worldBox(const engine::Node& node);
// The centre of worldBox: where a finger goes to touch the node.
[[nodiscard]] engine::Vec2 worldCentre(const engine::Node& node);
// Whether the node and all its ancestors are visible.
[[nodiscard]] bool isShown(const engine::Node& node);
