#pragma once

#include <functional>
#include <utility>

namespace VadevFramework {

// A value with at most one change callback. Set stores a different value and
// calls the callback with it; an equal value changes nothing. Bind calls the
// new callback with the current value at once, then keeps it (replacing any
// earlier one). Not thread-safe: one owner thread.
template <class T>
class BindProperty {
public:
    using Callback = std::function<void(const T&)>;

    BindProperty() = default;
    explicit BindProperty(T value) : m_Value(std::move(value)) {}
    static BindProperty Get(T value) { return BindProperty(std::move(value)); }

    const T& Value() const { return m_Value; }

    void Set(T value) {
        if (value == m_Value) return;
        m_Value = std::move(value);
        // A copy, so the callback may bind or unbind while it runs.
        if (Callback callback = m_OnValueChanged) callback(m_Value);
    }

    void SetWithoutNotify(T value) { m_Value = std::move(value); }

    void Bind(Callback action) {
        if (action) action(m_Value);
        m_OnValueChanged = std::move(action);
    }

    void UnBind() { m_OnValueChanged = nullptr; }

private:
    T m_Value{};
    Callback m_OnValueChanged;
};

}  // namespace VadevFramework
