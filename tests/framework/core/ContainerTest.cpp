/*
 * Checks how the container maps an interface and an optional name to an implementation, makes
 * instances of it and fills the fields they declare. Tests register types, resolve them by
 * interface and cast back to the implementation to look at the filled fields. Failed lookups give
 * an empty pointer and an error line, which LogCapture collects for an exact comparison.
 * Registrations outlast a test, so an interface reused in a second test would still carry the
 * first one's setup.
 */
#include "framework/core/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TypeName.h"
#include "support/LogCapture.h"

// Every test has interfaces of its own: registrations live for the whole
// process and cannot be removed.
namespace VadevFramework::ContainerCases {
namespace {

using Engine::LogType;

struct IIdentified {
    virtual ~IIdentified() = default;
    virtual int Id() const = 0;
};

// The number tells registrations apart: a test reads Id() to see which implementation answered.
template <class I, int N>
struct Numbered : I {
    int Id() const override { return N; }
};

// An implementation of I with one marked field of interface Needs; counts how
// often it was filled.
template <class I, class Needs>
struct Needing : I, IAutoBuild {
    std::shared_ptr<Needs> m_Field;
    // The container asks for the fields each time it fills an instance, so this count shows
    // whether a shared instance was filled once, or a handed-over one not at all.
    int declared = 0;
    void DeclareAutoBuild(AutoBuildFields& f) override {
        ++declared;
        f.Field(m_Field);
    }
};

const std::string kUnregistered = " Info:Unregistered";
// An error line is this prefix, then " Name:" and the name if one was given, then the info text.
std::string ErrorPrefix(const std::string& typeName) {
    return "## Uni Error ## Cls:Container Func:Resolve Type:" + typeName;
}

// --- normal and shared registrations

struct INormal : IIdentified {};
struct IShared {
    virtual ~IShared() = default;
};
struct ISharedDependency : IIdentified {};
using SharedWithField = Needing<IShared, ISharedDependency>;

TEST(Container, NormalMakesAnInstancePerResolutionSharedMakesOneFilledOnce) {
    Container::Regist<INormal, Numbered<INormal, 1>>();
    Container::RegistSingleton<IShared, SharedWithField>();
    // Registered after the shared type that needs it. The order does not matter, because a field
    // is looked up only when an instance is filled.
    Container::Regist<ISharedDependency, Numbered<ISharedDependency, 2>>();

    auto first = Container::Resolve<INormal>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, Container::Resolve<INormal>());

    auto shared = Container::Resolve<IShared>();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared, Container::Resolve<IShared>());
    auto& impl = static_cast<SharedWithField&>(*shared);
    // Two resolutions have passed by now, yet the instance was filled only on the first.
    EXPECT_EQ(impl.declared, 1);
    ASSERT_NE(impl.m_Field, nullptr);
    EXPECT_EQ(impl.m_Field->Id(), 2);
}

// --- names

struct INamed : IIdentified {};

TEST(Container, NamesGivenAsNumbersAndAsTextMeet) {
    Container::Regist<INamed, Numbered<INamed, 0>>();
    // The number 24 is stored under the same name as the text "24", so either form finds it,
    // whichever was used to register. A default Value or nullptr as the name leads to the unnamed
    // registration.
    Container::Regist<INamed, Numbered<INamed, 24>>(24);
    Container::Regist<INamed, Numbered<INamed, 7>>("7");

    struct Case {
        Engine::Value name;
        int expected;
    };
    const std::vector<Case> cases = {
        {24, 24}, {"24", 24}, {std::string("7"), 7}, {7, 7}, {Engine::Value(), 0}, {nullptr, 0}, {"", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name.ToString());
        auto resolved = Container::Resolve<INamed>(test.name);
        ASSERT_NE(resolved, nullptr);
        EXPECT_EQ(resolved->Id(), test.expected);
    }
    EXPECT_EQ(Container::Resolve<INamed>()->Id(), 0);
    // This overload takes the interface as type information and returns an untyped pointer, which
    // may be cast only to the interface that was asked for.
    auto untyped = Container::Resolve(typeid(INamed), "24");
    EXPECT_EQ(std::static_pointer_cast<INamed>(untyped)->Id(), 24);
}

struct IReplaced : IIdentified {};

TEST(Container, LaterRegistrationReplacesTheEarlierOne) {
    Container::RegistSingleton<IReplaced, Numbered<IReplaced, 1>>("x");
    EXPECT_EQ(Container::Resolve<IReplaced>("x")->Id(), 1);
    // The first registration has already made its shared instance. The new one must push that
    // instance out too, or the next call would still answer 1.
    Container::Regist<IReplaced, Numbered<IReplaced, 2>>("x");
    EXPECT_EQ(Container::Resolve<IReplaced>("x")->Id(), 2);
}

// --- unregistered

struct INeverRegistered {
    virtual ~INeverRegistered() = default;
};
struct IRegisteredUnnamed : IIdentified {};

TEST(Container, UnregisteredTypeOrNameWritesOneErrorLineAndYieldsEmpty) {
    Container::Regist<IRegisteredUnnamed, Numbered<IRegisteredUnnamed, 1>>();
    // The full name is spelled out once to pin its format: dots between the scopes, and the
    // anonymous namespace kept as a part of its own.
    const std::string never = "VadevFramework.ContainerCases.(anonymous namespace).INeverRegistered";
    ASSERT_EQ(Engine::TypeName<INeverRegistered>(), never);

    NimboTest::LogCapture log;
    EXPECT_EQ(Container::Resolve<INeverRegistered>(), nullptr);
    EXPECT_EQ(Container::Resolve<INeverRegistered>(7), nullptr);
    // The interface is registered without a name, but that entry is no fallback for a name that is
    // missing.
    EXPECT_EQ(Container::Resolve<IRegisteredUnnamed>("7"), nullptr);
    EXPECT_EQ(Container::Resolve(typeid(INeverRegistered), ""), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>{
                  ErrorPrefix(never) + kUnregistered,
                  ErrorPrefix(never) + " Name:7" + kUnregistered,
                  ErrorPrefix(Engine::TypeName<IRegisteredUnnamed>()) + " Name:7" + kUnregistered,
                  ErrorPrefix(never) + kUnregistered,
              }));
}

// --- injection

struct IMissingView {
    virtual ~IMissingView() = default;
};
struct IProbeModel : IIdentified {};
struct IProbePresenter {
    virtual ~IProbePresenter() = default;
};

struct ProbePresenter : IProbePresenter, IAutoBuild {
    std::shared_ptr<IMissingView> m_View;
    std::shared_ptr<IProbeModel> m_Model;
    // It has the same type as m_Model but is not passed to Field, so the container leaves it empty
    // even though it could resolve the type.
    std::shared_ptr<IProbeModel> m_Unmarked;

    void DeclareAutoBuild(AutoBuildFields& f) override {
        // The attribute carries the name under which this field is looked up. Nothing is
        // registered for it, so the error line shows Name:24.
        f.Field(m_View, AutoBuildAttribute("24"));
        f.Field(m_Model);
    }
};

struct SomeView : IMissingView {};

TEST(Container, UnregisteredMarkedFieldIsLeftEmptyAndTheRestIsFilled) {
    Container::Regist<IProbePresenter, ProbePresenter>();
    Container::Regist<IProbeModel, Numbered<IProbeModel, 3>>();

    NimboTest::LogCapture log;
    auto presenter = std::static_pointer_cast<ProbePresenter>(Container::Resolve<IProbePresenter>());
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->m_View, nullptr);
    // m_Model is declared after the field that fails, so this shows that the filling goes on past
    // an empty result.
    ASSERT_NE(presenter->m_Model, nullptr);
    EXPECT_EQ(presenter->m_Unmarked, nullptr);
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{ErrorPrefix(Engine::TypeName<IMissingView>()) + " Name:24" + kUnregistered});

    ProbePresenter built;
    built.m_View = std::make_shared<SomeView>();
    // Fills an object that the container did not make. The view set just before is overwritten by
    // the empty result, so a caller cannot keep a value of its own in a marked field.
    Container::GenerateInterfaceField(built);
    EXPECT_EQ(built.m_View, nullptr) << "an empty result is assigned too";
    EXPECT_NE(built.m_Model, nullptr);
}

struct IPing {
    virtual ~IPing() = default;
};
struct IPong {
    virtual ~IPong() = default;
};
struct Ping : IPing, IAutoBuild {
    std::shared_ptr<IPong> m_Pong;
    void DeclareAutoBuild(AutoBuildFields& f) override { f.Field(m_Pong); }
};
struct Pong : IPong, IAutoBuild {
    std::shared_ptr<IPing> m_Ping;
    void DeclareAutoBuild(AutoBuildFields& f) override { f.Field(m_Ping); }
};

// Resolving Ping makes Pong, which asks for Ping again while Ping is still being filled. The two
// end up holding each other only if a shared instance can already be found before its own fields
// are filled.
TEST(Container, SharedRegistrationsMayReferToEachOther) {
    Container::RegistSingleton<IPing, Ping>();
    Container::RegistSingleton<IPong, Pong>();

    auto ping = std::static_pointer_cast<Ping>(Container::Resolve<IPing>());
    auto pong = std::static_pointer_cast<Pong>(Container::Resolve<IPong>());
    ASSERT_NE(ping, nullptr);
    ASSERT_NE(pong, nullptr);
    EXPECT_EQ(ping->m_Pong, pong);
    EXPECT_EQ(pong->m_Ping, ping);
}

// A per-resolution cycle (A needs a new B, which needs a new A) against a
// loop closed through a shared registration (A needs the shared S, which
// needs a new A), which ends by itself.
struct ICycleA {
    virtual ~ICycleA() = default;
};
struct ICycleB {
    virtual ~ICycleB() = default;
};
struct ILoopA {
    virtual ~ILoopA() = default;
};
struct ILoopS {
    virtual ~ILoopS() = default;
};
TEST(Container, CycleOfPerResolutionRegistrationsIsReportedAndCut) {
    Container::Regist<ICycleA, Needing<ICycleA, ICycleB>>();
    Container::Regist<ICycleB, Needing<ICycleB, ICycleA>>();

    NimboTest::LogCapture log;
    // The first A gets a B, and that B asks for another A while A is still being made. The
    // container stops there: B's field stays empty and one error names ICycleA. The first A itself
    // is still returned.
    auto a = std::static_pointer_cast<Needing<ICycleA, ICycleB>>(Container::Resolve<ICycleA>());
    ASSERT_NE(a, nullptr);
    auto b = std::static_pointer_cast<Needing<ICycleB, ICycleA>>(a->m_Field);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_Field, nullptr);
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{ErrorPrefix(Engine::TypeName<ICycleA>()) + " Info:Cyclic registration"});
}

TEST(Container, LoopThroughASharedRegistrationIsNoCycle) {
    Container::Regist<ILoopA, Needing<ILoopA, ILoopS>>();
    Container::RegistSingleton<ILoopS, Needing<ILoopS, ILoopA>>();

    NimboTest::LogCapture log;
    // The first A asks for S, which is made and asks for a second A. That one finds S already
    // present, so the chain ends with three objects and no error.
    auto a = std::static_pointer_cast<Needing<ILoopA, ILoopS>>(Container::Resolve<ILoopA>());
    ASSERT_NE(a, nullptr);
    auto s = std::static_pointer_cast<Needing<ILoopS, ILoopA>>(a->m_Field);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, Container::Resolve<ILoopS>());
    auto second = std::static_pointer_cast<Needing<ILoopA, ILoopS>>(s->m_Field);
    ASSERT_NE(second, nullptr);
    // Only S is shared. The A inside it is a separate instance from the one resolved here.
    EXPECT_NE(second, a);
    EXPECT_EQ(second->m_Field, s);
    EXPECT_TRUE(log.Lines().empty());
}

// Filled by the part constructors below, so it shows the order in which the container made them.
// It is global, so a test has to clear it before use.
std::vector<std::string> g_BuildOrder;

struct IOwnPart {
    virtual ~IOwnPart() = default;
};
struct IBasePart {
    virtual ~IBasePart() = default;
};
struct IOrdered {
    virtual ~IOrdered() = default;
};
struct OwnPart : IOwnPart {
    OwnPart() { g_BuildOrder.push_back("own"); }
};
struct BasePart : IBasePart {
    BasePart() { g_BuildOrder.push_back("base"); }
};
struct OrderedBase : IAutoBuild {
    std::shared_ptr<IBasePart> m_BasePart;
    void DeclareAutoBuild(AutoBuildFields& f) override { f.Field(m_BasePart); }
};
struct OrderedImpl : IOrdered, OrderedBase {
    std::shared_ptr<IOwnPart> m_OwnPart;
    // This override replaces the one in the base, so it has to call that one itself or m_BasePart
    // would stay empty. The order of these two statements is the order in which the parts are
    // made.
    void DeclareAutoBuild(AutoBuildFields& f) override {
        f.Field(m_OwnPart);
        OrderedBase::DeclareAutoBuild(f);
    }
};

TEST(Container, ClassFieldsAreFilledBeforeBaseFields) {
    g_BuildOrder.clear();
    Container::Regist<IOrdered, OrderedImpl>();
    Container::Regist<IOwnPart, OwnPart>();
    Container::Regist<IBasePart, BasePart>();

    auto ordered = std::static_pointer_cast<OrderedImpl>(Container::Resolve<IOrdered>());
    ASSERT_NE(ordered, nullptr);
    EXPECT_NE(ordered->m_OwnPart, nullptr);
    EXPECT_NE(ordered->m_BasePart, nullptr);
    EXPECT_EQ(g_BuildOrder, (std::vector<std::string>{"own", "base"}));
}

// --- handed-over instances and multiple inheritance

struct IHanded {
    virtual ~IHanded() = default;
};
struct IHandedEmpty {
    virtual ~IHandedEmpty() = default;
};
struct IHandedDependency : IIdentified {};
// An implementation with a field the container could fill, so an untouched field proves that it
// was left alone on purpose.
template <class I>
using Handed = Needing<I, IHandedDependency>;

TEST(Container, HandedOverInstanceIsReturnedAsItIsAndNeverFilled) {
    Container::Regist<IHandedDependency, Numbered<IHandedDependency, 1>>();
    auto handed = std::make_shared<Handed<IHanded>>();
    // The instance is registered under the number 5 and found below by the text "5".
    Container::RegistSingleton<IHanded, Handed<IHanded>>(handed, 5);
    // An empty pointer holds nothing to hand out, so the container makes the instance itself on
    // first use and then fills it as usual.
    Container::RegistSingleton<IHandedEmpty, Handed<IHandedEmpty>>(std::shared_ptr<Handed<IHandedEmpty>>());

    EXPECT_EQ(Container::Resolve<IHanded>("5"), handed);
    EXPECT_EQ(handed->declared, 0);
    // The dependency is registered, so the empty field comes from the hand-over and not from a
    // failed lookup.
    EXPECT_EQ(handed->m_Field, nullptr);

    auto made = std::static_pointer_cast<Handed<IHandedEmpty>>(Container::Resolve<IHandedEmpty>());
    ASSERT_NE(made, nullptr) << "an empty hand-over registers a made-on-first-use instance";
    EXPECT_EQ(made->declared, 1);
    EXPECT_NE(made->m_Field, nullptr);
}

struct ISecondBase {
    virtual ~ISecondBase() = default;
    virtual int Id() const = 0;
};
struct IThirdBase : ISecondBase {};
// Its members take up room ahead of the bases that follow, so the interface part of ManyBases does
// not start where the object starts.
struct Padding {
    virtual ~Padding() = default;
    long long padding[3] = {1, 2, 3};
};
// The interface comes last among the bases. An untyped pointer to the whole object, read back as
// the interface, would point at the wrong part; the conversion has to happen while the real type
// is known. It declares no fields of its own.
struct ManyBases : Padding, IAutoBuild, IThirdBase {
    int Id() const override { return 42; }
};

TEST(Container, InterfaceAfterOtherBasesResolvesToItsOwnPart) {
    Container::Regist<IThirdBase, ManyBases>();
    auto handed = std::make_shared<ManyBases>();
    // ISecondBase is only an indirect base, reached through IThirdBase, and can be registered all
    // the same.
    Container::RegistSingleton<ISecondBase, ManyBases>(handed);

    auto made = Container::Resolve<IThirdBase>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Id(), 42);
    // The cast back to the full type succeeds only if the resolved pointer lies at the right part
    // of a real ManyBases.
    EXPECT_NE(dynamic_cast<ManyBases*>(made.get()), nullptr);
    auto shared = Container::Resolve<ISecondBase>();
    // The static cast shifts the address to the interface's part, and the container must have
    // stored exactly that address.
    EXPECT_EQ(shared.get(), static_cast<ISecondBase*>(handed.get()));
    EXPECT_EQ(shared->Id(), 42);
}

}  // namespace
}  // namespace VadevFramework::ContainerCases
