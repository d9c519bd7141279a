#pragma once

#include <mutex>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Delegate.h"

namespace VadevFramework {

// The notice of the phone's orientation: subscribers (object, method pairs,
// each once) are called in the order they subscribed, on the thread that
// raises it (the motion sensor's). Add and Remove may run on any thread while
// a raise runs: Remove waits for a raise in progress, so once it returns the
// removed subscriber is not running and is never called again. A subscriber
// may remove itself during the raise (on the raising thread); one after it
// may then be skipped for that raise. Raising allocates nothing.
class QuaternionNotice {
public:
    using Callback = Engine::Delegate<void(const glm::quat&)>;

    void Add(Callback callback);
    void Remove(Callback callback);
    bool HasSubscribers() const;
    void Invoke(const glm::quat& rotation) const;

private:
    mutable std::recursive_mutex m_Lock;
    std::vector<Callback> m_List;
};

}  // namespace VadevFramework
