#pragma once

#include <span>

namespace platformer {

// The monster families of the levels, with the frames and cycles of their runs.
enum class PlatMonsterFamily { Violet, Blue, OrangeDino, Bird, Crocodile, SittingDino };

// How a monster of a family runs its animation. A three-part run shows its start, move and end
// frames (firstFrame..startLastFrame, ..moveLastFrame, ..endLastFrame); a single-part run shows
// firstFrame..startLastFrame and has moveLastFrame and endLastFrame -1. `cycles` -1 runs once.
struct PlatMonsterKind {
    const char* family;
    // 1 marks the kind that is harmless while it stands still.
    int tag;
    int firstFrame;
    int startLastFrame;
    int moveLastFrame;
    int endLastFrame;
    int cycles;
};

// The kind of `family` as it runs in `level` (level 9 runs some of them differently).
[[nodiscard]] PlatMonsterKind platMonsterKind(PlatMonsterFamily family, int level);

// One monster of a level. (a, b) is its top-left corner and (endA, endB) the far end of its
// patrol, both in the level's placement units (see GamePlatformer::monsterPoint); endA -1 for a
// monster that stays where it is. Facing -1 is mirrored. idle: seconds between runs.
struct PlatMonsterPlacement {
    PlatMonsterFamily family;
    float a;
    float b;
    float endA;
    float endB;
    int facing;
    float idle;
};

// A point of the map (x to the right, y downwards).
struct PlatMapPoint {
    float x;
    float y;
};

// One friend's place: the top-left corner of its picture in map units; `weight` is 1 in every
// entry and not read.
struct PlatFriendPlace {
    float x;
    float y;
    float weight;
};

inline constexpr int FRIENDS_PER_LEVEL = 4;

// The monsters of `level` (1 to 9) in the order they are made and tested against the ducks.
[[nodiscard]] std::span<const PlatMonsterPlacement> platMonsters(int level);
// The top-left corners of the coins of `level` in map units; as many as its coin count.
[[nodiscard]] std::span<const PlatMapPoint> platCoins(int level);
// The four friends' places of `level`, in the order they are to be found.
[[nodiscard]] std::span<const PlatFriendPlace, FRIENDS_PER_LEVEL> platFriends(int level);

} // namespace platformer
