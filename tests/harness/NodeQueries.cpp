/*
 * Searches a scene graph for nodes that meet a condition and works out where a node lies in the
 * window and whether it is visible. The searches by class, frame, file and text all end in
 * findNodes, which guards against a null root and lets collect walk the tree. Those for sprites
 * and labels go through findWith, which adds a type check and a comparison of one property. The
 * results are plain pointers into the tree, so they last no longer than the nodes they point to.
 */
#include "harness/NodeQueries.h"

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

namespace {

// Recursive walk that appends to one shared list. A match does not stop the descent, so a matching
// node inside another matching node is found too. The node must not be null.
void collect(engine::Node* node, const std::function<bool(const engine::Node&)>& matches,
             std::vector<engine::Node*>& found) {
    if (matches(*node)) {
        found.push_back(node);
    }
    for (engine::Node* child : node->children()) {
        collect(child, matches, found);
    }
}

// Finds the nodes of type T whose property equals the wanted text exactly; a part of the text does
// not match.
template <class T, class Property>
std::vector<T*> findWith(engine::Node* root, std::string_view wanted, Property property) {
    std::vector<T*> found;
    for (engine::Node* node : findNodes(root, [&](const engine::Node& n) {
             const auto* typed = dynamic_cast<const T*>(&n);
             return typed != nullptr && property(*typed) == wanted;
         })) {
        // The static cast is enough because the condition above let through only nodes whose
        // dynamic cast to T succeeded.
        found.push_back(static_cast<T*>(node));
    }
    return found;
}

} // namespace

std::vector<engine::Node*> findNodes(engine::Node* root,
                                     const std::function<bool(const engine::Node&)>& matches) {
    std::vector<engine::Node*> found;
    if (root != nullptr) {
        collect(root, matches, found);
    }
    return found;
}

// Compares the reported name, so a node of a derived class with a name of its own is not found,
// whereas findAll would return it.
std::vector<engine::Node*> findByClass(engine::Node* root, std::string_view className) {
    return findNodes(root, [&](const engine::Node& n) { return n.className() == className; });
}

std::vector<engine::Sprite*> findByFrame(engine::Node* root, std::string_view frameName) {
    return findWith<engine::Sprite>(root, frameName,
                                    [](const engine::Sprite& s) { return s.frameName(); });
}

std::vector<engine::Sprite*> findByFile(engine::Node* root, std::string_view fileName) {
    return findWith<engine::Sprite>(root, fileName,
                                    [](const engine::Sprite& s) { return s.fileName(); });
}

std::vector<engine::Label*> findByText(engine::Node* root, std::string_view text) {
    return findWith<engine::Label>(root, text, [](const engine::Label& l) { return l.text(); });
}

// The rectangle starts at 0,0 in the node's own space; position, scale and the ancestors'
// transforms come in through nodeToWorldTransform.
engine::Rect worldBox(const engine::Node& node) {
    return node.nodeToWorldTransform().applyToRect(engine::Rect{{0, 0}, node.contentSize()});
}

// A box at 100,200 of size 60 x 40 gives 130,220.
engine::Vec2 worldCentre(const engine::Node& node) {
    const engine::Rect box = worldBox(node);
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// Looks at the visible flags alone, from the node up to the root. A node faded to opacity 0 still
// counts as shown.
bool isShown(const engine::Node& node) {
    for (const engine::Node* n = &node; n != nullptr; n = n->parent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}
