#pragma once

#include <functional>
#include <utility>

namespace Engine {

template <class Signature>
class Delegate;

// A callable bound to one method of one object (or to a free function),
// without allocation. Two delegates are equal when they name the same method
// of the same object, so a delegate made anew from the same pair equals the
// first one: that is how listener lists tell listeners apart.
//
//   auto d = Delegate<void(int)>::Bind<&Presenter::OnEvent>(this);
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <auto Method, class C>
    static Delegate Bind(C* instance) {
        Delegate d;
        d.m_Instance = instance;
        d.m_Function = [](void* self, Args... args) -> R {
            return std::invoke(Method, static_cast<C*>(self), std::forward<Args>(args)...);
        };
        return d;
    }

    template <auto Function>
    static Delegate Bind() {
        Delegate d;
        d.m_Function = [](void*, Args... args) -> R { return std::invoke(Function, std::forward<Args>(args)...); };
        return d;
    }

    R operator()(Args... args) const { return m_Function(m_Instance, std::forward<Args>(args)...); }

    explicit operator bool() const { return m_Function != nullptr; }
    const void* Target() const { return m_Instance; }

    bool operator==(const Delegate& other) const {
        return m_Instance == other.m_Instance && m_Function == other.m_Function;
    }

private:
    using Trampoline = R (*)(void*, Args...);
    void* m_Instance = nullptr;
    Trampoline m_Function = nullptr;
};

}  // namespace Engine
