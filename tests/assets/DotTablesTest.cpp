#include "games/dots/DotTables.h"

#include <gtest/gtest.h>

namespace {

struct KnownEntry {
    const dots::TablePoint* table;
    const char* tableName;
    int drawing; // from 1
    int index;   // within the drawing
    float x;
    float y;
};

// Entries at the start, the middle and the end of both tables, so that a dropped or doubled point
// anywhere shifts at least one of them.
const KnownEntry KNOWN[] = {
    {dots::dotsArr, "dotsArr", 1, 0, 1490, 247},
    {dots::dotsArr, "dotsArr", 1, 14, 1179, 284},
    {dots::dotsArr, "dotsArr", 3, 0, 1420, 346},
    {dots::dotsArr, "dotsArr", 6, 7, 1324, 998},
    {dots::dotsArr, "dotsArr", 10, 0, 1457, 576},
    {dots::dotsArr, "dotsArr", 12, 14, 1178, 296},
    {dots::numbersArr, "numbersArr", 1, 0, 1556, 206},
    {dots::numbersArr, "numbersArr", 5, 12, 878, 24},
    {dots::numbersArr, "numbersArr", 9, 6, 1889, 635},
    {dots::numbersArr, "numbersArr", 12, 14, 1135, 256},
};

TEST(DotTables, HoldTheKnownEntriesDrawingAfterDrawing) {
    static_assert(sizeof(dots::dotsArr) / sizeof(dots::dotsArr[0]) == 180);
    static_assert(sizeof(dots::numbersArr) / sizeof(dots::numbersArr[0]) == 180);
    for (const KnownEntry& known : KNOWN) {
        const dots::TablePoint& p =
            known.table[(known.drawing - 1) * dots::DOTS_PER_DRAWING + known.index];
        EXPECT_EQ(p.x, known.x) << known.tableName << " drawing " << known.drawing << " entry "
                                << known.index;
        EXPECT_EQ(p.y, known.y) << known.tableName << " drawing " << known.drawing << " entry "
                                << known.index;
    }
}

} // namespace
