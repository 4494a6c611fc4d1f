#pragma once

// Receives the end screen's buttons.
class EndScreenDelegate {
  public:
    virtual ~EndScreenDelegate() = default;
    // The library is about to hand control to another activity of the host: release sounds
    // and cached pictures.
    virtual void clearTextures() {}
    virtual void onScreenBackSelect() {}
    virtual void onScreenNextSelect() {}
    virtual void onScreenAgainSelect() {}
};
