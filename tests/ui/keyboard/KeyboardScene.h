/*
 * Loads the shipped prefab from an asset bundle, instantiates it and turns the keyboard's events
 * into one ordered list of strings. Tests derived from this fixture drive the keyboard by calling
 * it or by clicking keys found by child path, then compare the field, the objects and that list.
 * The event order can be checked across different events because the four listeners share one
 * vector.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "ui/UIComponentRegister.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keyboard/KeyboardKeyFunc.h"
#include "ui/keyboard/KeyboardValueKey.h"

namespace NimboTest {

// The shipped in-world keyboard made from its template under a UI event
// system, hidden as it starts; its text, caret, close and submit events are
// recorded as "text:…", "caret:…", "closed" and "submitted".
class KeyboardTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VadevFramework::UIComponentRegister::RegistAll();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        auto bundle = Engine::AssetBundle::LoadFromFile(PackageDir() + "/AssetBundle/keyboard.assetbundle");
        ASSERT_TRUE(bundle);
        auto prefab = bundle->LoadAsset<Engine::Prefab>("Keyboard");
        ASSERT_TRUE(prefab);
        root = Engine::Object::Instantiate(prefab);
        // Passing false releases the bundle but keeps what was loaded from it, which the instance
        // in root still uses.
        bundle->Unload(false);
        // Read once the prefab has been instantiated; the tests treat this singleton and root as
        // the same keyboard.
        keyboard = &KeyboardModule::Keyboard::Instance();
        field = keyboard->InputField.Get();
        ASSERT_TRUE(field);
        keyboard->OnTextUpdated.AddListener([this](const std::string& text) { events.push_back("text:" + text); });
        keyboard->OnCaretPosUpdate.AddListener([this](int pos) { events.push_back("caret:" + std::to_string(pos)); });
        keyboard->OnClosed.AddListener([this] { events.push_back("closed"); });
        keyboard->OnTextSubmitted.AddListener([this] { events.push_back("submitted"); });
    }

    // Presents the keyboard and runs one frame, in which its line and keys start.
    void Present(const std::string& text = {}) {
        keyboard->PresentKeyboard(text);
        RunFrames(1);
        // Presenting reports events of its own, so they are dropped and a test sees just what it
        // causes.
        events.clear();
    }
    Engine::GameObject* Object(const std::string& path) const {
        Engine::Transform* found = root->transform()->Find(path);
        EXPECT_TRUE(found) << path;
        return found ? found->gameObject() : nullptr;
    }
    KeyboardModule::KeyboardValueKey* ValueKey(const std::string& path) const {
        return Object(path)->GetComponent<KeyboardModule::KeyboardValueKey>();
    }
    KeyboardModule::KeyboardKeyFunc* FuncKey(const std::string& path) const {
        return Object(path)->GetComponent<KeyboardModule::KeyboardKeyFunc>();
    }
    // Fires the click listeners directly, without a pointer event or a raycast.
    void Press(const std::string& path) const { Object(path)->GetComponent<Engine::Button>()->onClick.Invoke(); }
    // Reads the object's own flag, so a child of a hidden page can still count as shown.
    bool Shown(const std::string& path) const { return Object(path)->activeSelf(); }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    Engine::GameObject* root = nullptr;
    KeyboardModule::Keyboard* keyboard = nullptr;
    VadevFramework::SystemInputField* field = nullptr;
    std::vector<std::string> events;
};

}  // namespace NimboTest
