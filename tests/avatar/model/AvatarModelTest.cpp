/*
 * Checks the shared avatar model on its own: its starting state, its keyed registrations, the sex
 * test and the lookup of worn elements. Each test builds a fresh model, so nothing carries over
 * between them. The element accessors need two things in place, the catalogue that names the ids
 * and the element map that resolves them, and throw while either is absent.
 */
#include "avatar/model/AvatarModel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "avatar/records/AvatarCatalogue.h"
#include "avatar/support/AvatarCatalogueJson.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using AvatarModelTest = NimboTest::EngineTest;

// Two elements with the same id are still different objects, so tests can tell by pointer which
// one was kept.
std::shared_ptr<Nimbo::DetailElement> ElementWithId(int id) {
    auto element = std::make_shared<Nimbo::DetailElement>();
    element->Id = id;
    return element;
}

TEST_F(AvatarModelTest, StartsEmptyWithAClosedMouthFrame) {
    Nimbo::AvatarModel model;
    EXPECT_FALSE(model.AvatarInfo());
    EXPECT_FALSE(model.AvatarBean());
    EXPECT_EQ(model.Male(), "male");
    EXPECT_EQ(model.Female(), "female");
    EXPECT_TRUE(model.BoyRefs().empty());
    EXPECT_TRUE(model.ElementMap().empty());
    ASSERT_EQ(model.Bs().size(), 52u);
    for (float weight : model.Bs()) EXPECT_EQ(weight, 0.0f);
    EXPECT_FALSE(model.IsSaveSucc() || model.IsEditHome() || model.IsThisViewHome() || model.IsFullBody() ||
                 model.IsEdit());
}

TEST_F(AvatarModelTest, TheFirstElementAndObjectOfAKeyStay) {
    Nimbo::AvatarModel model;
    const auto first = ElementWithId(7);
    model.SetElementMap(7, first);
    model.SetElementMap(7, ElementWithId(7));
    EXPECT_EQ(model.ElementMap().at(7), first);

    auto* hair = Engine::GameObject::Create("Hair_GRP");
    model.SetAvatarModels("Hair_GRP", hair);
    model.SetAvatarModels("Hair_GRP", Engine::GameObject::Create("other"));
    EXPECT_EQ(model.GetAvatarModel("Hair_GRP"), hair);
    EXPECT_EQ(model.GetAvatarModel("never registered"), nullptr);
    // Once the object is destroyed the lookup gives null, although its key was registered.
    Engine::Object::Destroy(hair);
    EXPECT_EQ(model.GetAvatarModel("Hair_GRP"), nullptr);
}

TEST_F(AvatarModelTest, IsFemaleComparesTheSexExactly) {
    Nimbo::AvatarModel model;
    // Without avatar info there is no answer, so the call throws instead of returning false.
    EXPECT_THROW((void)model.IsFemale(), std::logic_error);
    model.SetAvatarInfo(std::make_shared<Nimbo::AvatarInfo>());
    EXPECT_FALSE(model.IsFemale());
    // A capital letter or a trailing space is enough to make the comparison fail.
    for (const char* sex : {"Female", "female ", "male"}) {
        model.AvatarInfo()->Sex = sex;
        EXPECT_FALSE(model.IsFemale()) << sex;
    }
    model.AvatarInfo()->Sex = "female";
    EXPECT_TRUE(model.IsFemale());
}

TEST_F(AvatarModelTest, ElementAccessorsLookTheCatalogueIdsUpInTheIndex) {
    Nimbo::AvatarModel model;
    EXPECT_THROW((void)model.ElementHair(), std::logic_error);
    auto bean = Nimbo::AvatarCatalogue::Read(NimboTest::AvatarCatalogueJson().dump());
    ASSERT_TRUE(bean.ok());
    model.SetAvatarBean(bean.value());
    EXPECT_THROW((void)model.ElementHair(), std::logic_error);  // not indexed yet

    const auto indexed = ElementWithId(7);
    model.SetElementMap(7, indexed);
    // In the test catalogue the hair has id 7 and the mouth id 3. The shoes' id is left out of the
    // map, so their accessor still throws.
    model.SetElementMap(3, ElementWithId(3));
    EXPECT_EQ(model.ElementHair(), indexed);  // the index's element, not the reply's
    EXPECT_EQ(model.ElemenMouth()->Id, 3);
    EXPECT_THROW((void)model.ElementShoes(), std::logic_error);
}

}  // namespace
