/*
 * Checks object lifetime: when a destroyed object stops counting as alive, when its memory goes,
 * and what references and searches see in between. Destroy ends the life at once but leaves the
 * memory until the end of a frame, so the tests compare Ref and IsAlive with an instance counter
 * that drops only in the destructor. Others cover searching by type, the transform's tie to its
 * object and the mark that survives a scene load.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "support/HookRecorder.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

using NimboTest::HookRecorder;

// Counts the instances whose memory is still there.
class Tracked : public MonoBehaviour {
public:
    // Shared by Tracked and the types derived from it. The tests compare it with absolute numbers,
    // so an instance left over from an earlier test would count as well.
    static inline int live = 0;
    Tracked() { ++live; }
    ~Tracked() override { --live; }
};

// A search for Tracked must find this type too, while a search for this type must not return a
// plain Tracked.
class SpecialTracked : public Tracked {};

class ObjectTest : public NimboTest::RecordingTest {};

TEST_F(ObjectTest, RefReadsGoneOnceDestroyedAndAfterTheMemoryIsFreed) {
    GameObject* object = GameObject::Create("A");
    Ref<GameObject> ref(object);
    // Copied while the object is alive, to show that every Ref learns of the destruction and not
    // just the first.
    Ref<GameObject> copy = ref;
    Ref<Tracked> part(object->AddComponent<Tracked>());
    LifetimeToken::Watcher token = object->LifeToken();
    EXPECT_EQ(ref.Get(), object);
    EXPECT_EQ(ref->name(), "A");
    EXPECT_TRUE(part);

    Object::Destroy(object);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(part);
    EXPECT_EQ(ref.Get(), nullptr);
    // The token expires with the destruction, not with the memory: one Tracked instance still
    // exists here.
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(object->name(), "A");  // the memory lasts to the end of the frame
    EXPECT_EQ(Tracked::live, 1);

    RunFrames(1);
    EXPECT_EQ(Tracked::live, 0);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(part);
    // A Ref whose object is gone compares equal to one that never had an object.
    EXPECT_TRUE(ref == Ref<GameObject>());
}

TEST_F(ObjectTest, RefsAreEqualWhenTheyReachTheSameObject) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    EXPECT_TRUE(Ref<GameObject>(a) == Ref<GameObject>(a));
    EXPECT_FALSE(Ref<GameObject>(a) == Ref<GameObject>(b));
    EXPECT_TRUE(Ref<GameObject>(nullptr) == Ref<GameObject>());
    Ref<GameObject> gone(b);
    Object::Destroy(b);
    EXPECT_TRUE(gone == Ref<GameObject>());
}

TEST_F(ObjectTest, DestroyImmediateFreesAtOnceButNotUnderARunningHook) {
    GameObject* now = GameObject::Create("Now");
    now->AddComponent<Tracked>();
    // Outside a frame the memory is freed within the call, so the counter drops without running
    // one.
    Object::DestroyImmediate(now);
    EXPECT_EQ(Tracked::live, 0);

    HookRecorder* caller = GameObject::Create("Caller")->AddComponent<HookRecorder>();
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Tracked>();
    // Destroys from inside a running Update. The victim is dead at once, but freeing waits until
    // the hook has returned, so the captured raw pointer can still be read here.
    caller->nextUpdate = [victim] {
        Object::DestroyImmediate(victim);
        EXPECT_FALSE(victim->IsAlive());
        EXPECT_EQ(victim->name(), "Victim");  // still readable inside the hook
        EXPECT_EQ(Tracked::live, 1);
    };
    RunFrames(1);
    EXPECT_EQ(Tracked::live, 0);
}

TEST_F(ObjectTest, FindObjectsOfTypeListsLiveObjectsInCreationOrder) {
    auto* first = GameObject::Create("First")->AddComponent<Tracked>();
    GameObject* asleep = GameObject::Create("Asleep");
    asleep->SetActive(false);
    auto* inactive = asleep->AddComponent<Tracked>();
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(asleep->transform());
    // Child is active itself; only its parent Asleep is not, so the search has to judge activity
    // through the hierarchy.
    auto* underInactive = child->AddComponent<SpecialTracked>();
    auto* disabled = GameObject::Create("Disabled")->AddComponent<SpecialTracked>();
    disabled->SetEnabled(false);
    // Destroys the component only. Its object lives on and therefore still counts in the
    // GameObject search below.
    Object::Destroy(GameObject::Create("Gone")->AddComponent<Tracked>());

    // The default search filters by the object's activity, not by the component's switch, so the
    // disabled component is listed.
    EXPECT_EQ(Object::FindObjectsOfType<Tracked>(), (std::vector<Tracked*>{first, disabled}));
    EXPECT_EQ(Object::FindObjectsOfType<Tracked>(true),
              (std::vector<Tracked*>{first, inactive, underInactive, disabled}));
    EXPECT_EQ(Object::FindObjectsOfType<SpecialTracked>(true), (std::vector<SpecialTracked*>{underInactive, disabled}));
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), 3u);  // First, Disabled, Gone's object
    EXPECT_LT(first->GetInstanceID(), disabled->GetInstanceID());
}

TEST_F(ObjectTest, TransformGoesOnlyWithItsObject) {
    NimboTest::LogCapture log;
    GameObject* object = GameObject::Create("Kept");
    // Both ways of destroying are refused with one logged line each, which gives the count of 2.
    Object::Destroy(object->transform());
    Object::DestroyImmediate(object->transform());
    EXPECT_TRUE(object->IsAlive());
    EXPECT_TRUE(object->transform()->IsAlive());
    EXPECT_EQ(log.Count("the transform of \"Kept\" goes only with its game object"), 2u);
}

TEST_F(ObjectTest, DontDestroyOnLoadMarksTheObjectWithItsChildren) {
    GameObject* kept = GameObject::Create("Kept");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(kept->transform());
    GameObject* other = GameObject::Create("Other");
    // The child is attached before this call, so marking the parent has to reach it as well.
    Object::DontDestroyOnLoad(kept);
    EXPECT_TRUE(kept->survivesSceneLoad());
    EXPECT_TRUE(child->survivesSceneLoad());
    EXPECT_FALSE(other->survivesSceneLoad());

    NimboTest::LogCapture log;
    Object::DontDestroyOnLoad(nullptr);
    EXPECT_EQ(log.Count("Object.DontDestroyOnLoad: no live game object"), 1u);
}

}  // namespace
}  // namespace Engine
