#pragma once

namespace platformer {

// What the game loop does around the road walk. Every operation does nothing unless overridden.
class PlatWalkListener {
  public:
    virtual ~PlatWalkListener() = default;

    // After each step of the lead duck, first: record its state in the followers' trail and
    // replay the trail on the followers, refreshing their footstep sound when it is due.
    virtual void moveFollowers(bool /*footstepDue*/) {}
    // Then: put the ducks in drawing order.
    virtual void updateDepths() {}
    // Then, and once more when the road has been walked to its end: whether a duck has met the
    // friend it is looking for.
    virtual void checkMission() {}
    // Then: whether a duck has picked up a coin.
    virtual void checkCoins() {}
};

} // namespace platformer
