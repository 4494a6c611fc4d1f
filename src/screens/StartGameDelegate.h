#pragma once

// Receives the intro screen's buttons.
class StartGameDelegate {
  public:
    virtual ~StartGameDelegate() = default;
    // The play button was pressed.
    virtual void onStartGameSelected() {}
    // The back button was pressed.
    virtual void onIntroScreenBackSelect() {}
};
