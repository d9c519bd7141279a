/*
 * Keeps a list of unique callbacks behind a recursive lock, which lets a callback change the list
 * from inside Invoke.
 */
#include "ui/threedof/QuaternionNotice.h"

#include <algorithm>

namespace VadevFramework {

void QuaternionNotice::Add(Callback callback) {
    if (!callback) return;
    std::lock_guard guard(m_Lock);
    if (std::find(m_List.begin(), m_List.end(), callback) == m_List.end()) m_List.push_back(callback);
}

void QuaternionNotice::Remove(Callback callback) {
    std::lock_guard guard(m_Lock);
    std::erase(m_List, callback);
}

bool QuaternionNotice::HasSubscribers() const {
    std::lock_guard guard(m_Lock);
    return !m_List.empty();
}

void QuaternionNotice::Invoke(const glm::quat& rotation) const {
    std::lock_guard guard(m_Lock);
    for (size_t i = 0; i < m_List.size(); ++i) {
        // The callback is copied and the size read again each round, since the call may remove
        // entries or make the vector reallocate.
        Callback callback = m_List[i];
        callback(rotation);
    }
}

}  // namespace VadevFramework
