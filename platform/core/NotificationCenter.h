#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

// Named notifications: observers register under a name and an owner; post() calls every
// observer of that name in registration order.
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
    };
    std::vector<Observer> observers_;
};

} // namespace engine
