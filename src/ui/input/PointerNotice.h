#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/core/Debug.h"

namespace VadevFramework {

// One multicast notice of the pointer: subscribers (object, method pairs,
// each once) are called in the order they subscribed. Add and Remove are
// safe from any thread, also while the main thread raises the notice: the
// list is copied, changed and swapped in by compare-and-exchange, and a
// raise walks the list as it was when the raise began. Raising allocates
// nothing. A subscriber's exception is logged and ends only its call.
template <class... Args>
class PointerNotice {
public:
    using Callback = Engine::Delegate<void(Args...)>;

    PointerNotice() : m_List(std::make_shared<const List>()) {}

    void Add(Callback callback) {
        if (!callback) return;
        Change([&](List& list) {
            for (const Callback& known : list)
                if (known == callback) return false;
            list.push_back(callback);
            return true;
        });
    }
    void Remove(Callback callback) {
        Change([&](List& list) { return std::erase(list, callback) > 0; });
    }
    bool HasSubscribers() const { return !m_List.load()->empty(); }
    void Invoke(Args... args) const {
        std::shared_ptr<const List> list = m_List.load();
        for (const Callback& callback : *list) {
            try {
                callback(args...);
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string("SuperPointerListener: a subscriber failed: ") + e.what());
            }
        }
    }
    // No subscribers (tests).
    void Clear() { m_List.store(std::make_shared<const List>()); }

private:
    using List = std::vector<Callback>;

    template <class Edit>
    void Change(Edit&& edit) {
        std::shared_ptr<const List> seen = m_List.load();
        for (;;) {
            auto changed = std::make_shared<List>(*seen);
            if (!edit(*changed)) return;
            if (m_List.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(changed)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> m_List;
};

}  // namespace VadevFramework
