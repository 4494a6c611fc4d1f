#pragma once

// The coin game's places and running order. The game lays out and shuffles its pictures from
// these tables, the asset generator draws the board's home frames and the story frames from
// them, and the tests check against them, so all three always agree.
namespace coins {

// A point of the 1280 x 800 design area, y measured from the top.
struct TablePoint {
    float x;
    float y;
};

inline constexpr int ITEM_COUNT = 5;
inline constexpr int START_ARRANGEMENT_COUNT = 5;

// The home places: entry i is where the top-left corner of picture i + 1 stands when it is home.
inline constexpr TablePoint arr[ITEM_COUNT] = {
    {92, 436}, {470, 82}, {462, 441}, {95, 81}, {832, 73},
};

// The start arrangements: row r gives, for the pictures at index 0 to 4 in turn, the entry of
// arr where each one starts. No row leaves a picture at home.
inline constexpr int arrStart[START_ARRANGEMENT_COUNT][ITEM_COUNT] = {
    {1, 0, 4, 2, 3}, {4, 3, 0, 1, 2}, {3, 4, 1, 2, 0}, {2, 3, 4, 0, 1}, {3, 0, 4, 2, 1},
};

// The number of story frames of pictures 1 to 5.
inline constexpr int storyFrameCounts[ITEM_COUNT] = {72, 53, 49, 56, 47};

// The picture indices whose stories play, one after the other, once all five are home.
inline constexpr int finaleOrder[ITEM_COUNT] = {3, 1, 4, 0, 2};

// The pictures are drawn at this many times the letterbox scale.
inline constexpr float PICTURE_SCALE = 1.096f;

} // namespace coins
