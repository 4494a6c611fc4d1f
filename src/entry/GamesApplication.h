#pragma once

#include "platform/scene/Application.h"

// The game collection's application: the launch runs the loading screen; going to the
// background pauses the director and the music, coming back resumes both. It holds no data.
class GamesApplication : public engine::Application {
  public:
    // Attaches the shared view to the director (which initialises it afresh, dropping a scene
    // that ran before), keeps the scenes to the layouts' window shapes, turns the frame
    // statistics off, sets the frame interval to 1/60 s and runs a new loading screen.
    bool onLaunchFinished() override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;
};
