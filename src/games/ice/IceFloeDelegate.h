#pragma once

// What an ice floe may tell its owner. The floes keep a pointer to it but have nothing to report
// yet; the game answers with the empty default.
class IceFloeDelegate {
  public:
    virtual ~IceFloeDelegate() = default;
    // The floe's three-star reward.
    virtual void showStars3() {}
};
