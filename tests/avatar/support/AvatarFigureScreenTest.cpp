/*
 * Puts the real figure screen into the avatar screen setup and gives tests direct access to its
 * parts. LoadAlone serves a catalogue with a figure in it, runs the avatar command and waits for
 * loading to end; the accessors read the held view 56, so they need that view to exist.
 */
#include "avatar/support/AvatarFigureScreenTest.h"

#include "avatar/figure/AvatarUpdateData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Transform.h"
#include "framework/core/Container.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace NimboTest {

void AvatarFigureScreenTest::SetUp() {
    AvatarScreenTest::SetUp();
    VadevFramework::Container::Regist<VadevFramework::IView, Nimbo::AvatarMyFigureView>(Engine::Value(56));
    Nimbo::AvatarUpdateData::Instance().Reset();
}

void AvatarFigureScreenTest::LoadAlone(const char* sex) {
    nlohmann::json catalogue = Catalogue();
    // The sample reply has no id and a null sex; filling both makes it a reply with a saved
    // figure.
    catalogue["Data"]["id"] = 31;
    catalogue["Data"]["sex"] = sex;
    Serve(catalogue);
    RunAvatarCommand();
    ASSERT_TRUE(RunUntilLoaded());
    ASSERT_TRUE(Shown().ends_with("56"));  // a toast may be up too
}

Nimbo::AvatarMyFigureView& AvatarFigureScreenTest::View() {
    // The cast is to a reference, so a view of another class throws std::bad_cast instead of
    // giving null.
    return dynamic_cast<Nimbo::AvatarMyFigureView&>(*VadevFramework::UIManager::Instance().State().HeldView(56));
}

Nimbo::AvatarMyFigurePresenter& AvatarFigureScreenTest::Presenter() {
    return dynamic_cast<Nimbo::AvatarMyFigurePresenter&>(*View().Presenter());
}

float AvatarFigureScreenTest::Turn() { return View().AvatarModel()->transform()->localEulerAngles().y; }

// A path that leads to no object counts as not shown.
bool AvatarFigureScreenTest::CanvasShown(const char* path) {
    Engine::Transform* part = View().Root()->Find(path);
    return part &&
           VadevFramework::CanvasGroupExtends::IsActive(part->gameObject()->GetComponent<Engine::CanvasGroup>());
}

}  // namespace NimboTest
