#include "platform/base/NotificationCenter.h"

#include <algorithm>
#include <utility>

namespace engine {

void NotificationCenter::addObserver(const void* owner, const std::string& name, Handler handler) {
    observers_.push_back({owner, name, std::move(handler), nextId_++});
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    std::erase_if(observers_, [&](const Observer& observer) {
        return observer.owner == owner && observer.name == name;
    });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(observers_, [&](const Observer& observer) { return observer.owner == owner; });
}

void NotificationCenter::post(const std::string& name, Object* payload) {
    // Handlers may add or remove observers (their own included) while the post runs: the
    // post calls the observers registered when it began that are still registered when
    // their turn comes.
    std::vector<std::pair<std::uint64_t, Handler>> called;
    for (const Observer& observer : observers_) {
        if (observer.name == name) {
            called.emplace_back(observer.id, observer.handler);
        }
    }
    for (auto& [id, handler] : called) {
        const std::uint64_t observerId = id;
        const bool stillRegistered =
            std::any_of(observers_.begin(), observers_.end(),
                        [observerId](const Observer& o) { return o.id == observerId; });
        if (stillRegistered) {
            handler(payload);
        }
    }
}

} // namespace engine
