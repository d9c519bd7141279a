/*
 * Checks how a component singleton comes by its one instance on a scene of game objects. Radio
 * counts its init calls, which lets the tests tell an instance that Instance() made from one it
 * merely found. The cases cover an empty scene, a placed component, two rivals and an instance
 * that was destroyed.
 */
#include "framework/core/MonoSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

class Radio : public MonoSingleton<Radio> {
public:
    int initCalls = 0;

protected:
    void OnSingletonInit() override { ++initCalls; }
};

class MonoSingletonTest : public NimboTest::EngineTest {};

TEST_F(MonoSingletonTest, CreatesItsNamedObjectWhenThereIsNone) {
    Radio& radio = Radio::Instance();
    // The name is the namespace-qualified type name with "(Singleton)" appended, so moving or
    // renaming Radio changes this text and the refusal message below.
    EXPECT_EQ(radio.gameObject()->name(), "VadevFramework.(anonymous namespace).Radio(Singleton)");
    EXPECT_EQ(radio.initCalls, 1);
    EXPECT_EQ(&Radio::Instance(), &radio);
    EXPECT_EQ(radio.initCalls, 1);
    EXPECT_FALSE(radio.gameObject()->survivesSceneLoad());
}

TEST_F(MonoSingletonTest, AdoptsTheOneInTheSceneWithoutInit) {
    Radio* placed = Engine::GameObject::Create("placed")->AddComponent<Radio>();
    EXPECT_EQ(&Radio::Instance(), placed);
    // Init belongs to creation through Instance(); a component added by hand is returned as it is,
    // so the count stays 0.
    EXPECT_EQ(placed->initCalls, 0);
}

TEST_F(MonoSingletonTest, RefusesToChooseBetweenTwoInstances) {
    // Each new component takes the singleton's place at creation; once the
    // last one is gone, two remain and neither can be chosen.
    Engine::GameObject::Create("one")->AddComponent<Radio>();
    Engine::GameObject::Create("two")->AddComponent<Radio>();
    Radio* last = Engine::GameObject::Create("three")->AddComponent<Radio>();
    EXPECT_EQ(&Radio::Instance(), last);
    // The very next Instance() call must already see the object as gone, with no frame run in
    // between.
    Engine::Object::Destroy(last->gameObject());
    try {
        Radio::Instance();
        FAIL() << "two instances were accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "## Uni Exception ## Cls:VadevFramework.(anonymous namespace).Radio Info:Singleton not allows "
                     "more than one instance");
    }
}

TEST_F(MonoSingletonTest, ADestroyedInstanceIsMadeAnewOnNextUse) {
    Radio& first = Radio::Instance();
    Engine::Object::Destroy(first.gameObject());
    Radio& second = Radio::Instance();
    // An initCalls of 1 would also fit the old component, so the live game object and the single
    // Radio found are what show the replacement.
    EXPECT_NE(second.gameObject(), nullptr);
    EXPECT_EQ(second.initCalls, 1);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Radio>().size(), 1u);
}

}  // namespace
}  // namespace VadevFramework
