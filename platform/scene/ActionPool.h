#pragma once

#include <cstddef>

namespace engine {

// The memory of action objects: carved from large blocks, with one free list per size class.
//
// A scene runs thousands of small actions that are made together and let go together when the
// scene goes. Taken from here, freeing one is a push onto a list rather than a walk through the
// heap; the actions made for one node lie next to each other, in the order a frame steps them;
// and the next scene reuses what the last one gave back, in the same neighbourhoods.
//
// Blocks are kept for the life of the process, since an action a game holds may outlive the
// engine that ran it. Like every engine object, actions belong to the thread that runs the
// engine. Under AddressSanitizer free memory is poisoned, and a freed piece is handed out again
// only after many later ones, so that a use after free is still caught.
namespace ActionPool {

// Sizes above this go to the ordinary heap.
inline constexpr std::size_t kLargestPooled = 256;

[[nodiscard]] void* allocate(std::size_t size);
// `size` is the one given to allocate().
void deallocate(void* memory, std::size_t size) noexcept;

} // namespace ActionPool

} // namespace engine
