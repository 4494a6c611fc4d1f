#pragma once

#include <string_view>

namespace engine {

// Whether the containers (dictionaries and arrays) of a property list, XML or binary, nest more
// than `limit` levels deep, found without parsing it: the property-list library recurses once
// per level when it writes or frees a tree, so a deep file must be refused before it is parsed.
// The XML form is scanned for its dict and array tags; the binary form's object table is walked
// with a stack of its own, and an object that contains itself nests without end. Text that is
// neither form, or a binary table that does not hold together, is left for the parser to refuse.
[[nodiscard]] bool nestsDeeperThan(std::string_view data, int limit);

} // namespace engine
