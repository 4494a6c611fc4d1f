#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

// Named notifications: observers register under a name and an owner; post() calls every
// observer of that name in registration order. Handlers may add and remove observers while a
// post runs: a removed observer is not called any more, an added one only from the next post.
class NotificationCenter {
  public:
    using Handler = std::function<void(Object* payload)>;

    void addObserver(const void* owner, const std::string& name, Handler handler);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    void post(const std::string& name, Object* payload = nullptr);

  private:
    struct Observer {
        const void* owner;
        std::string name;
        Handler handler;
        // Identifies the registration while a post runs.
        std::uint64_t id;
    };
    std::vector<Observer> observers_;
    std::uint64_t nextId_ = 1;
};

} // namespace engine
