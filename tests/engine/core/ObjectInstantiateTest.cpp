/*
 * Checks that Instantiate builds a complete copy from a JSON template, from a live object and from
 * an asset bundle. SetUp registers the component types by name, and that registration is what lets
 * a template set their properties and a live copy carry them over. Components write to a shared
 * journal as they wake, which shows whether children and properties were in place by then. Further
 * tests cover local against world placement and what is logged when something can't be copied.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

// Global because the hooks of every Label write to it; SetUp empties it so that one test's entries
// don't reach the next.
std::vector<std::string> s_Journal;

// A text and a size; notes what it saw when it woke and was enabled.
class Label : public MonoBehaviour {
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    int size = 0;

protected:
    // Notes the text and the child count as they are at this moment, so an Awake that came before
    // the properties or the children were in place would show in the journal.
    void Awake() override {
        s_Journal.push_back("Awake " + gameObject()->name() + " " + m_Text + " children " +
                            std::to_string(transform()->childCount()));
    }
    void OnEnable() override { s_Journal.push_back("OnEnable " + gameObject()->name()); }

private:
    std::string m_Text;
};

// A Label that also turns.
class Spinner : public Label {
public:
    float speed = 0;
};

// Left out of the registration in SetUp, so a copy of a live object has to go without it.
class Unregistered : public MonoBehaviour {};

class ObjectInstantiateTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        s_Journal.clear();
        // The names given here are the keys used in the JSON. The private text goes through its
        // accessors, while size is written directly as a member.
        ComponentTypes::Register<Label>("Label")
            .Property("text", &Label::text, &Label::SetText)
            .Field("size", &Label::size);
        // The second name links Spinner to Label, so text and size need not be registered again.
        ComponentTypes::Register<Spinner>("Spinner", "Label").Field("speed", &Spinner::speed);
    }

    // "Card" is the name used when the JSON root has none: kCard becomes "Card(Clone)", while a
    // root named "A" becomes "A(Clone)". If parsing into a prefab fails, the error is reported as
    // a test failure and a null pointer is returned.
    static std::shared_ptr<Prefab> Template(const char* json) {
        auto prefab = Prefab::FromJson(nlohmann::json::parse(json), "Card");
        EXPECT_TRUE(prefab.ok()) << prefab.error();
        return prefab.ok() ? prefab.value() : nullptr;
    }

    // Compares each axis with a tolerance of 1e-4, for values that went through a conversion
    // between spaces and may carry rounding.
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }
};

constexpr const char* kCard = R"({
    "transform": {"localPosition": [1, 2, 3]},
    "components": [{"type": "Label", "text": "root"}],
    "children": [
        {"name": "Title", "components": [{"type": "Label", "text": "hi", "size": 3}]},
        {"name": "Icon", "active": false, "transform": {"localScale": [0.5, 0.5, 0.5]}}
    ]})";

TEST_F(ObjectInstantiateTest, BuildsTheTreeUnderTheParentKeepingItsLocalPlacement) {
    GameObject* parent = GameObject::Create("Canvas");
    // Moves the parent off the origin so that local and world positions differ: local x 1 under a
    // parent at 10 must read 11 in the world.
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* copy = Object::Instantiate(Template(kCard), parent->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Card(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(Near(copy->transform()->position(), {11, 2, 3}));
    Transform* title = copy->transform()->Find("Title");
    ASSERT_TRUE(title);
    ASSERT_TRUE(title->GetComponent<Label>());
    EXPECT_EQ(title->GetComponent<Label>()->text(), "hi");
    EXPECT_EQ(title->GetComponent<Label>()->size, 3);
    Transform* icon = copy->transform()->Find("Icon");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->localScale(), glm::vec3(0.5f));
}

TEST_F(ObjectInstantiateTest, AwakeRunsOnceTheWholeCopyHasItsProperties) {
    Object::Instantiate(Template(kCard));
    // The root already has its text and both children when it wakes, and it is enabled before
    // Title wakes. Icon leaves no entry, as it has no Label.
    EXPECT_EQ(s_Journal, (std::vector<std::string>{"Awake Card(Clone) root children 2", "OnEnable Card(Clone)",
                                                   "Awake Title hi children 0", "OnEnable Title"}));
}

TEST_F(ObjectInstantiateTest, InWorldSpaceTheTemplateValuesAreWorldValues) {
    GameObject* parent = GameObject::Create("Canvas");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale(glm::vec3(2));
    // With true the template's position counts as a world position. The local one is then worked
    // out from the parent: (1 - 10) / 2 = -4.5, 2 / 2 = 1 and 3 / 2 = 1.5.
    GameObject* copy = Object::Instantiate(Template(kCard), parent->transform(), true);
    EXPECT_TRUE(Near(copy->transform()->position(), {1, 2, 3}));
    EXPECT_TRUE(Near(copy->transform()->localPosition(), {-4.5f, 1, 1.5f}));
}

TEST_F(ObjectInstantiateTest, DisabledComponentsWakeButAreNotEnabledAndAnInactiveRootSleeps) {
    Object::Instantiate(Template(R"({"name": "A", "components": [{"type": "Label", "enabled": false}]})"));
    // The two spaces in the expected entry surround the empty text of a Label whose template sets
    // none. There is no OnEnable entry because the component is disabled.
    EXPECT_EQ(s_Journal, (std::vector<std::string>{"Awake A(Clone)  children 0"}));
    GameObject* sleeping = Object::Instantiate(Template(R"({"name": "B", "active": false,
        "components": [{"type": "Label"}]})"));
    EXPECT_FALSE(sleeping->activeSelf());
    // Still just the entry from A: B's inactive root has not woken its Label.
    EXPECT_EQ(s_Journal.size(), 1u);
}

TEST_F(ObjectInstantiateTest, UnknownTypesAndBadPropertiesAreLoggedAndSkipped) {
    NimboTest::LogCapture log;
    // Each bad entry costs only itself. The unknown transform type still gets its position
    // applied, the unknown component is left out, and Label keeps its text although size has the
    // wrong kind of value and colour is no property of it.
    GameObject* copy = Object::Instantiate(Template(R"({
        "transform": {"type": "Hologram", "localPosition": [0, 1, 0]},
        "components": [{"type": "Nope"}, {"type": "Label", "text": "kept", "size": "big", "colour": 1}]})"));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(log.Contains("\"Card\" names the transform type \"Hologram\", which is not registered"));
    EXPECT_EQ(copy->transform()->localPosition(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(log.Contains("\"Card\" names the component type \"Nope\", which is not registered"));
    ASSERT_TRUE(copy->GetComponent<Label>());
    EXPECT_EQ(copy->GetComponent<Label>()->text(), "kept");
    EXPECT_TRUE(log.Contains("property \"size\" of Label on \"Card\" is not set"));
    EXPECT_TRUE(log.Contains("Label on \"Card\" has no property \"colour\""));
}

TEST_F(ObjectInstantiateTest, ADerivedTypeTakesItsBasesProperties) {
    GameObject* copy =
        Object::Instantiate(Template(R"({"components": [{"type": "Spinner", "text": "x", "speed": 2}]})"));
    auto* spinner = copy->GetComponent<Spinner>();
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->text(), "x");
    EXPECT_EQ(spinner->speed, 2);
}

TEST_F(ObjectInstantiateTest, CopiesALiveObjectWithItsRegisteredComponents) {
    GameObject* original = GameObject::Create("Tile");
    original->transform()->SetLocalPosition({0, 4, 0});
    auto* label = original->AddComponent<Label>();
    label->SetText("live");
    // Disabled only after it woke with the object, so the copy has to carry over the switch as
    // well as the text.
    label->SetEnabled(false);
    original->AddComponent<Unregistered>();
    GameObject* child = GameObject::Create("Badge");
    child->transform()->SetParent(original->transform(), false);
    child->SetActive(false);
    // Drops the entries of the original's own waking, leaving only those made by the copy.
    s_Journal.clear();

    NimboTest::LogCapture log;
    GameObject* copy = Object::Instantiate(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Tile(Clone)");
    EXPECT_EQ(copy->transform()->localPosition(), glm::vec3(0, 4, 0));
    ASSERT_TRUE(copy->GetComponent<Label>());
    EXPECT_EQ(copy->GetComponent<Label>()->text(), "live");
    EXPECT_FALSE(copy->GetComponent<Label>()->enabled());
    EXPECT_FALSE(copy->GetComponent<Unregistered>());
    EXPECT_TRUE(log.Contains("Unregistered of \"Tile\" is not registered; the copy goes without it"));
    Transform* badge = copy->transform()->Find("Badge");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    // Text and child were in place before the copy woke, and with the disabled switch carried over
    // there is no OnEnable.
    EXPECT_EQ(s_Journal, (std::vector<std::string>{"Awake Tile(Clone) live children 1"}));
    // A later change to the original must not reach the copy, which holds a text of its own.
    label->SetText("changed");
    EXPECT_EQ(copy->GetComponent<Label>()->text(), "live");
}

TEST_F(ObjectInstantiateTest, ALiveCopyInWorldSpaceKeepsTheOriginalsWorldPlacement) {
    GameObject* from = GameObject::Create("From");
    from->transform()->SetPosition({5, 0, 0});
    // With both an offset and a turn on the parent, the original's world placement differs from
    // its local values in position and in rotation. A copy that merely took over the local values
    // would fail the first pair of checks.
    from->transform()->SetLocalEulerAngles({0, 90, 0});
    GameObject* original = GameObject::Create("Tile");
    original->transform()->SetParent(from->transform(), false);
    original->transform()->SetLocalPosition({0, 0, 2});
    GameObject* to = GameObject::Create("To");
    to->transform()->SetPosition({-3, 1, 0});

    GameObject* kept = Object::Instantiate(original, to->transform(), true);
    EXPECT_TRUE(Near(kept->transform()->position(), original->transform()->position()));
    EXPECT_TRUE(Near(kept->transform()->eulerAngles(), original->transform()->eulerAngles()));
    // The same original and target without world space: the local position is taken as it is,
    // wherever that puts the copy.
    GameObject* local = Object::Instantiate(original, to->transform(), false);
    EXPECT_TRUE(Near(local->transform()->localPosition(), {0, 0, 2}));
}

TEST_F(ObjectInstantiateTest, NothingToCopyGivesNothingAndALine) {
    GameObject* gone = GameObject::Create("Gone");
    Object::Destroy(gone);
    NimboTest::LogCapture log;
    // Both overloads return nothing and log one line each, hence the count of 2: one gets an empty
    // template pointer, the other an object that is destroyed but not yet freed.
    EXPECT_FALSE(Object::Instantiate(std::shared_ptr<Prefab>()));
    EXPECT_FALSE(Object::Instantiate(gone));
    EXPECT_EQ(log.Count("Object.Instantiate:"), 2u);
}

TEST_F(ObjectInstantiateTest, InstantiatesTheTemplateOfTheShippedSampleBundle) {
    // Needs the sample bundle on disk in the package directory; the values below must match the
    // SampleCard template stored in it.
    auto bundle = AssetBundle::LoadFromFile(NimboTest::PackageDir() + "/AssetBundle/sample.assetbundle");
    ASSERT_TRUE(bundle);
    GameObject* copy = Object::Instantiate(bundle->LoadAsset<Prefab>("SampleCard"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "SampleCard(Clone)");
    EXPECT_TRUE(Near(copy->transform()->localEulerAngles(), {0, 90, 0}));
    // A slash in the path steps down one level, and the lookup passes through Icon although Icon
    // is inactive.
    ASSERT_TRUE(copy->transform()->Find("Icon/Badge"));
    EXPECT_FALSE(copy->transform()->Find("Icon")->gameObject()->activeSelf());
    EXPECT_TRUE(Near(copy->transform()->Find("Title")->localPosition(), {0, 0.1f, 0}));
}

}  // namespace
}  // namespace Engine
