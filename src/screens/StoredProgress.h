#pragma once

// The one rule by which every game reads and raises the number of unlocked levels that the
// host keeps under the game's progress key.
//
// Only a number from 1 to the game's level count is progress. Anything else (a store edited by
// hand, left by another program or damaged) holds none: it reads as if nothing were stored,
// one log line says so, and it unlocks nothing. Raising compares with the progress the store
// holds, so a pass never lowers it; a number that is no progress is written over by the first
// pass, so that a damaged store does not keep a child at level 1 for good.

// The progress stored under `key` for a game of `levelCount` levels, or `absent` when nothing
// is stored or the stored number lies outside 1 to levelCount. `absent` is also the default
// handed to the host for a key never written.
[[nodiscard]] int readStoredProgress(const char* key, int levelCount, int absent);

// Stores `unlocked` under `key` when the store holds less progress (a key never written, or a
// number outside 1 to levelCount, counts as `absent`); returns whether it stored.
bool raiseStoredProgress(const char* key, int unlocked, int levelCount, int absent);
