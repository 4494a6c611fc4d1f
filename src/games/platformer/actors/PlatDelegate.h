#pragma once

namespace platformer {

// What a duck reports to the game layer. Every operation does nothing unless overridden.
class PlatDelegate {
  public:
    virtual ~PlatDelegate() = default;
    // A killed duck has finished falling.
    virtual void killingFase2() {}
    // A duck has finished its fixed number of steps after a tube ride.
    virtual void cancelTarget() {}
    // A duck is entering a tube.
    virtual void willPipe() {}
};

} // namespace platformer
