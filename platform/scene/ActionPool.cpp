#include "platform/scene/ActionPool.h"

#include <array>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ACTION_POOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ACTION_POOL_SANITIZED 1
#endif
#endif

#if defined(ACTION_POOL_SANITIZED)
#include <sanitizer/asan_interface.h>
#include <utility>
#define POOL_POISON(memory, size) ASAN_POISON_MEMORY_REGION(memory, size)
#define POOL_UNPOISON(memory, size) ASAN_UNPOISON_MEMORY_REGION(memory, size)
#else
#define POOL_POISON(memory, size) static_cast<void>(0)
#define POOL_UNPOISON(memory, size) static_cast<void>(0)
#endif

namespace engine::ActionPool {

namespace {

// Sizes are rounded up to a multiple of this. A piece whose size is a multiple of twice as much
// is aligned to that, as an object of that size may need; others need no more than this.
constexpr std::size_t kGranule = 8;
constexpr std::size_t kClassCount = kLargestPooled / kGranule;
constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;

struct FreePiece {
    FreePiece* next;
};

// Constant-initialised and never destroyed: actions may be let go during static destruction.
struct Pool {
    std::array<FreePiece*, kClassCount> free{};
    std::byte* cursor = nullptr;
    std::byte* end = nullptr;
    // Every block starts with a pointer to the one before, so that all of them stay reachable.
    std::byte* lastBlock = nullptr;
};

constinit Pool pool;

constexpr std::size_t sizeClass(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGranule;
}

constexpr std::size_t classBytes(std::size_t index) {
    return (index + 1) * kGranule;
}

void startBlock() {
    auto* block = static_cast<std::byte*>(::operator new(kBlockBytes));
    *reinterpret_cast<std::byte**>(block) = pool.lastBlock;
    pool.lastBlock = block;
    pool.cursor = block + 2 * kGranule;
    pool.end = block + kBlockBytes;
    POOL_POISON(pool.cursor, static_cast<std::size_t>(pool.end - pool.cursor));
}

// A fresh piece from the current block; the short tail of a block that cannot hold it stays
// unused.
void* carve(std::size_t bytes) {
    const bool doubleAligned = bytes % (2 * kGranule) == 0;
    for (;;) {
        std::byte* start = pool.cursor;
        if (doubleAligned && reinterpret_cast<std::uintptr_t>(start) % (2 * kGranule) != 0) {
            start += kGranule;
        }
        if (start != nullptr && static_cast<std::size_t>(pool.end - start) >= bytes) {
            pool.cursor = start + bytes;
            return start;
        }
        startBlock();
    }
}

// Puts a piece on its free list; it stays poisoned there but for the link to the next.
void makeFree(void* memory, std::size_t index) {
    POOL_UNPOISON(memory, sizeof(FreePiece));
    auto* piece = static_cast<FreePiece*>(memory);
    piece->next = pool.free[index];
    pool.free[index] = piece;
    POOL_POISON(piece, classBytes(index));
}

#if defined(ACTION_POOL_SANITIZED)
struct Quarantine {
    std::array<std::pair<void*, std::size_t>, std::size_t{1} << 15> pieces{};
    std::size_t next = 0;
};

constinit Quarantine quarantine;
#endif

} // namespace

void* allocate(std::size_t size) {
    if (size > kLargestPooled) {
        return ::operator new(size);
    }
    const std::size_t index = sizeClass(size);
    const std::size_t bytes = classBytes(index);
    if (FreePiece* piece = pool.free[index]) {
        POOL_UNPOISON(piece, bytes);
        pool.free[index] = piece->next;
        return piece;
    }
    void* piece = carve(bytes);
    POOL_UNPOISON(piece, bytes);
    return piece;
}

void deallocate(void* memory, std::size_t size) noexcept {
    if (memory == nullptr) {
        return;
    }
    if (size > kLargestPooled) {
        ::operator delete(memory); // unsized: not every compiler has sized deallocation on
        return;
    }
    const std::size_t index = sizeClass(size);
    POOL_POISON(memory, classBytes(index));
#if defined(ACTION_POOL_SANITIZED)
    // A freed piece waits behind the most recently freed ones before it can be handed out
    // again, so that a late use of it is reported instead of landing in a newer action.
    auto& slot = quarantine.pieces[quarantine.next];
    quarantine.next = (quarantine.next + 1) % quarantine.pieces.size();
    const auto [oldest, oldestIndex] = std::exchange(slot, {memory, index});
    if (oldest != nullptr) {
        makeFree(oldest, oldestIndex);
    }
#else
    makeFree(memory, index);
#endif
}

} // namespace engine::ActionPool
