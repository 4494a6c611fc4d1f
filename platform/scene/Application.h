#pragma once

namespace engine {

// The program's application: the director calls these as the platform starts it and sends it
// to the background and back. There is one at a time.
class Application {
  public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Sets up the director and runs the first scene; returns false if the launch failed.
    virtual bool onLaunchFinished() = 0;
    virtual void onEnteredBackground() {}
    virtual void onWillEnterForeground() {}

    // Runs the launch (onLaunchFinished). Called at the first start and again after the GL
    // context has been re-created. Returns what the launch returned.
    bool run();

    // The application that exists now, or null.
    [[nodiscard]] static Application* shared();
};

} // namespace engine
