#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Value.h"
#include "framework/core/AutoBuildFields.h"
#include "framework/core/IAutoBuild.h"

namespace VadevFramework {

// The process-wide registry of services by interface and registration name.
//
// Screens, presenters, models, commands and platform back-ends are registered
// here at start-up and resolved by interface, optionally under a name (text,
// or any boxed value: the int 24 and the text "24" are the same name). A
// per-resolution registration makes a new instance on every resolution; a
// shared one makes its instance on first resolution and keeps it. A built
// instance that is an IAutoBuild gets its marked fields resolved and filled
// (recursively) before it is returned; a shared instance is stored before it
// is filled, so shared services may refer to each other. A cycle made only of
// per-resolution registrations is reported and its closing field left empty.
//
// Registrations replace earlier ones of the same interface and name and live
// for the whole process; there is no removal. The storage is never destroyed.
// Main thread only; no locks.
class Container {
public:
    Container() = delete;

    class ITypeNode {
    public:
        virtual ~ITypeNode() = default;
    };

    // A freshly made implementation: the object seen as its registered
    // interface, and its injectable part (null when it has none).
    struct Built {
        std::shared_ptr<void> obj;
        IAutoBuild* autoBuild = nullptr;
    };
    using Factory = Built (*)();

    // A per-resolution registration.
    class NormalTypeNode : public ITypeNode {
    public:
        explicit NormalTypeNode(Factory objFactory) : factory(objFactory) {}
        const Factory factory;
    };

    // A shared registration: made and filled on first use, or handed over
    // at registration (then returned as it is and never filled).
    class SingletonTypeNode : public ITypeNode {
    public:
        explicit SingletonTypeNode(Factory factory) : m_Factory(factory) {}
        explicit SingletonTypeNode(std::shared_ptr<void> obj) : m_Obj(std::move(obj)) {}
        std::shared_ptr<void> Obj();

    private:
        std::shared_ptr<void> m_Obj;
        Factory m_Factory = nullptr;
    };

    template <class I, class Impl>
    static void Regist(const Engine::Value& name = {}) {
        Store(typeid(I), NameText(name), std::make_shared<NormalTypeNode>(&Make<I, Impl>));
    }

    template <class I, class Impl>
    static void RegistSingleton(const Engine::Value& name = {}) {
        Store(typeid(I), NameText(name), std::make_shared<SingletonTypeNode>(&Make<I, Impl>));
    }

    // An empty obj registers as the form above.
    template <class I, class Impl>
    static void RegistSingleton(std::shared_ptr<Impl> obj, const Engine::Value& name = {}) {
        if (!obj) {
            RegistSingleton<I, Impl>(name);
            return;
        }
        std::shared_ptr<I> asInterface = std::move(obj);
        Store(typeid(I), NameText(name),
              std::make_shared<SingletonTypeNode>(std::static_pointer_cast<void>(asInterface)));
    }

    template <class T>
    static std::shared_ptr<T> Resolve(const Engine::Value& name = {}) {
        return std::static_pointer_cast<T>(Resolve(typeid(T), NameText(name)));
    }

    // The untyped resolution: the object as the registered interface `type`, or
    // empty with an error line.
    static std::shared_ptr<void> Resolve(const std::type_info& type, std::string name);

    // Fills the marked fields of an object built elsewhere.
    static void GenerateInterfaceField(IAutoBuild& target);

private:
    class BuildScope;

    template <class I, class Impl>
    static Built Make() {
        static_assert(std::is_base_of_v<I, Impl> && std::is_convertible_v<Impl*, I*>,
                      "a registered implementation must implement its interface");
        static_assert(std::is_default_constructible_v<Impl>,
                      "a registered implementation must be constructible without arguments");
        auto impl = std::make_shared<Impl>();
        Built built;
        if constexpr (std::is_base_of_v<IAutoBuild, Impl>) built.autoBuild = impl.get();
        built.obj = std::static_pointer_cast<void>(std::shared_ptr<I>(std::move(impl)));
        return built;
    }

    static std::string NameText(const Engine::Value& name);
    static void Store(const std::type_info& type, std::string name, std::shared_ptr<ITypeNode> node);
};

}  // namespace VadevFramework
