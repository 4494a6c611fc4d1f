/*
 * Stands in for a walking duck without any graphics: the code under test sets a displacement
 * through setD, and iterate adds it to the position once per call. The fields are public so that a
 * test can place the duck and read back what it was told.
 */
#pragma once

#include "games/platformer/PlatWalker.h"

#include <vector>

namespace platformer {

// A duck that steps exactly by its displacement and remembers what it was told.
class FakeDuck : public PlatWalker {
  public:
    FakeDuck(float startX, float startY) : x(startX), y(startY) {}

    [[nodiscard]] float getX() const override { return x; }
    [[nodiscard]] float getY() const override { return y; }
    [[nodiscard]] bool getPiping() const override { return inTube; }
    void iterate() override {
        ++steps;
        x += dx;
        y += dy;
    }
    // Repeated phases are kept too, so the list shows each call in order.
    void setFase(int phase) override { phases.push_back(phase); }
    void setD(float stepX, float stepY) override {
        dx = stepX;
        dy = stepY;
    }
    // The parameter hides the member `steps`; the value goes to stepLimit and the step counter is
    // untouched.
    void setIterateLimit(int steps) override { stepLimit = steps; }
    void refreshSound() override { ++soundRefreshes; }
    void stopActionsAndShow() override { ++wakeUps; }

    float x;
    float y;
    float dx = 0;
    float dy = 0;
    bool inTube = false;
    int stepLimit = 50;
    int steps = 0;
    int soundRefreshes = 0;
    int wakeUps = 0;
    std::vector<int> phases;
};

} // namespace platformer
