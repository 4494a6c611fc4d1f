#pragma once

namespace platformer {

// What the road walk needs of a duck. The game's ducks implement it; the walk never owns one.
class PlatWalker {
  public:
    virtual ~PlatWalker() = default;

    // The duck's position in layer coordinates.
    [[nodiscard]] virtual float getX() const = 0;
    [[nodiscard]] virtual float getY() const = 0;
    // Whether the duck is inside a tube; the walk does not step it then.
    [[nodiscard]] virtual bool getPiping() const = 0;
    // Move one step by the displacement last given to setD.
    virtual void iterate() = 0;
    // The walking phase: -1 standing, 0 floor, 1 pipe, 2 slope falling left, 3 slope falling
    // right.
    virtual void setFase(int phase) = 0;
    // The displacement of each step in layer points; it also turns the duck to face its way.
    virtual void setD(float dx, float dy) = 0;
    // Steps left before the duck stops by itself; -1 lifts the limit.
    virtual void setIterateLimit(int steps) = 0;
    // Start the footstep sound again; the walk asks for it every 2 s.
    virtual void refreshSound() = 0;
    // Stop every running action and make the duck visible (the first touch ends the blinking
    // of the ducks at the start).
    virtual void stopActionsAndShow() = 0;
};

} // namespace platformer
