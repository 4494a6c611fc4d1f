#pragma once

namespace engine {

class Engine;

// Reports that a service was asked for while no engine runs, and aborts.
[[noreturn]] void abortWithoutEngine(const char* service);

// The running engine's instance of one of its services (the director, the caches, the
// autorelease pool, the random source...). The engine installs each service while it starts
// and removes it once it is gone, so the code below the engine object reaches what it needs
// here without knowing the engine. At most one engine runs at a time.
template <class Service> class Current {
  public:
    Current() = delete;

    [[nodiscard]] static bool exists() { return instance_ != nullptr; }
    // The running engine's service; aborts with a message naming Engine::start when no
    // engine runs.
    [[nodiscard]] static Service& get() {
        if (instance_ == nullptr) {
            abortWithoutEngine(__PRETTY_FUNCTION__);
        }
        return *instance_;
    }

  private:
    // Only the engine object installs and removes its services.
    friend class Engine;
    static void install(Service* service) { instance_ = service; }

    static inline Service* instance_ = nullptr;
};

} // namespace engine
