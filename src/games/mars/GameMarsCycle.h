#pragma once

#include "platform/base/Object.h"

class GameMarsItem;

// One timed appearance of a period of the Mars game: after `startTime` on the period clock it
// shows a martian, after `endTime` it hides that martian again. Each period the flags go
// waiting -> showed -> ended and back to waiting when the period clock wraps.
class GameMarsCycle : public engine::Object {
  public:
    // A new cycle with all fields zero, false or null.
    [[nodiscard]] static GameMarsCycle* create();

    // Sets the times and the index in the level's cycle list; clears both flags and the item.
    void initWithStartTime(float start, float end, int cycleId);

    [[nodiscard]] float getStartTime() const { return startTime; }
    [[nodiscard]] float getEndTime() const { return endTime; }
    [[nodiscard]] int getId() const { return id; }
    void setShowed(bool value) { showed = value; }
    [[nodiscard]] bool isShowed() const { return showed; }
    void setEnded(bool value) { ended = value; }
    [[nodiscard]] bool isEnded() const { return ended; }
    // The martian this cycle showed in the current period (not owned; the level's martian list
    // keeps it alive), or null.
    void setItem(GameMarsItem* martian) { item = martian; }
    [[nodiscard]] GameMarsItem* getItem() const { return item; }

  private:
    GameMarsCycle() = default;

    float startTime = 0;
    float endTime = 0;
    bool showed = false;
    bool ended = false;
    int id = 0;
    GameMarsItem* item = nullptr;
};
