/*
 * Follows a view built on ViewBase through its life: creation from a template in an asset bundle,
 * lookup of parts, showing, hiding, preloading and destruction. The sample views and presenters
 * note their hooks in a shared journal, and TakeHeard() returns it as one string and empties it,
 * so a test takes it once to drop the creation hooks before the part it checks. What happened in
 * the scene is read from the live children of the canvas and from the list of loaded bundles. Two
 * failure styles are told apart: a logged error after which the view carries on, and an exception
 * that leaves it uncreated.
 */
#include "ui/views/ViewBase.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "framework/resources/ResLoaderExtends.h"
#include "support/LogCapture.h"
#include "ui/views/SampleViews.h"

namespace VadevFramework::Samples {
namespace {

// Matches the end of the bundle's name, so callers give the bare file name and a folder prefix
// makes no difference. A longer name with the same ending would match as well.
bool BundleOpen(const std::string& fileName) {
    auto bundles = Engine::AssetBundle::GetAllLoadedAssetBundles();
    return std::any_of(bundles.begin(), bundles.end(),
                       [&](const auto& bundle) { return bundle->name().ends_with(fileName); });
}

// Asks each direct child whether it is alive instead of trusting childCount(), so a destroyed
// object that is still listed under the node does not count. Grandchildren are not visited.
int AliveChildren(const Engine::Transform* node) {
    int alive = 0;
    for (int i = 0; i < node->childCount(); ++i) alive += node->GetChild(i)->IsAlive() ? 1 : 0;
    return alive;
}

class ViewBaseTest : public SampleBundleTest {};

TEST_F(ViewBaseTest, CreatesItselfFromItsTemplateUnderTheCanvas) {
    auto view = std::make_shared<SamplePanelView>();
    bool created = false;
    view->Create([&created] { created = true; });
    // No frames are run before this check: for this view Create() has to finish, callback
    // included, before it returns. SampleFadeView further down behaves differently.
    ASSERT_TRUE(created);
    EXPECT_EQ(TakeHeard(), "Install OnCreate OnCreateCompleted(Sample)");

    Engine::RectTransform* root = view->Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "SamplePanelView(Clone)");
    EXPECT_EQ(root->parent(), canvas->transform());
    EXPECT_EQ(root->anchoredPosition(), glm::vec2(0, 40));  // the template's placement under its parent
    EXPECT_EQ(view->Title()->text(), "Sample");
    // An assertion that stops the test, since the next line dereferences both pointers.
    ASSERT_TRUE(view->Switch() && view->Switch()->graphic());
    EXPECT_EQ(view->Switch()->graphic()->name(), "Check");
    ASSERT_TRUE(view->Close());
    EXPECT_EQ(view->Close()->graphicItems().at(0).graphic->name(), "Icon");
    EXPECT_EQ(view->Volume()->value(), 0.5f);
    EXPECT_FALSE(view->Active());                             // the template's canvas group starts hidden
    EXPECT_FALSE(BundleOpen("samplepanelview.assetbundle"));  // unloaded once the view is made

    bool again = false;
    // Creating a view that is already made still runs the callback, but must fire no hooks and add
    // no second clone: the journal stays empty and the canvas keeps one live child.
    view->Create([&again] { again = true; });
    EXPECT_TRUE(again);
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_EQ(AliveChildren(canvas->transform()), 1);
}

TEST_F(ViewBaseTest, FindPartGivesThePartOrAnEmptyRefAndLogsEachMissingPathOnce) {
    auto view = std::make_shared<SamplePanelView>();
    view->Create(nullptr);
    EXPECT_EQ(view->FindPart<Engine::Text>("Title").Get(), view->Title());
    // Paths start below the view's root and use slashes. Asking for GameObject gives the node
    // itself, not a component on it.
    EXPECT_EQ(view->FindPart<Engine::GameObject>("Content/Switch").Get(), view->Switch()->gameObject());

    NimboTest::LogCapture log;
    EXPECT_FALSE(view->FindPart<Engine::Text>("Content/Missing"));
    // The repeated lookup must stay silent: three failed lookups in this test leave two log
    // entries, one for Content/Missing and one for Title.
    EXPECT_FALSE(view->FindPart<Engine::Text>("Content/Missing"));
    EXPECT_FALSE(view->FindPart<Engine::Toggle>("Title")) << "there, but no toggle";
    const std::string cls = ResLoaderExtends::ClassName(*view);
    // Comparing the whole list checks the order and also that no third error was logged.
    EXPECT_EQ(
        log.Texts(Engine::LogType::Error),
        (std::vector<std::string>{
            "## Uni Error ## Cls:" + cls + " Func:FindPart Path:Content/Missing Info:the template has no Engine.Text",
            "## Uni Error ## Cls:" + cls + " Func:FindPart Path:Title Info:the template has no Engine.Toggle"}));
}

TEST_F(ViewBaseTest, ShowsAndHidesThroughItsCanvasGroupTellingThePresenter) {
    auto view = std::make_shared<SamplePanelView>();
    view->Create({});
    // Drops the creation hooks, so that the journal compared at the end starts with OnShowStart.
    TakeHeard();
    std::vector<std::string> calls;
    view->Show([&] { calls.push_back("shown"); });
    EXPECT_TRUE(view->Active());
    EXPECT_TRUE(view->Root()->GetComponent<Engine::CanvasGroup>()->blocksRaycasts());
    view->Focus();
    view->UnFocus();
    view->Hide([&] { calls.push_back("hidden"); });
    EXPECT_FALSE(view->Active());
    // Both callbacks have run although no frame was stepped, so this view shows and hides without
    // any transition time.
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_EQ(TakeHeard(), "OnShowStart OnShowCompleted OnFocus OnUnFocus OnHideStart OnHideCompleted");
}

TEST_F(ViewBaseTest, DestroyEndsThePresenterAndTheSceneObjects) {
    auto view = std::make_shared<SamplePanelView>();
    view->Create({});
    // A second owner keeps the presenter alive after the view has let go of it, which makes its
    // back pointer testable at the end.
    std::shared_ptr<IPresenter> presenter = view->Presenter();
    TakeHeard();
    view->Destroy();
    EXPECT_EQ(TakeHeard(), "OnDestroy Uninstall");
    // The root reads as empty right after Destroy(), with no frame in between.
    EXPECT_FALSE(view->Root());
    EXPECT_EQ(AliveChildren(canvas->transform()), 0);
    EXPECT_EQ(view->Presenter(), nullptr);
    view.reset();
    EXPECT_EQ(presenter->View(), nullptr);  // kept only by the test: it no longer points at the gone view
}

TEST_F(ViewBaseTest, SettingAPresenterUninstallsTheOldOneAndRefusesOtherTypes) {
    auto view = std::make_shared<SamplePanelView>();
    auto other = std::make_shared<SamplePanelPresenter>();
    view->SetPresenter(other);  // before first use: nothing is resolved
    EXPECT_EQ(TakeHeard(), "Install");
    EXPECT_EQ(other->View(), static_cast<IView*>(view.get()));
    // The view is tied to another presenter type. The old presenter is uninstalled before the new
    // one is turned down, so a refused call still costs the view the presenter it had, and
    // Presenter() does not resolve a replacement.
    view->SetPresenter(std::make_shared<SampleFadePresenter>());
    EXPECT_EQ(TakeHeard(), "Uninstall");
    EXPECT_EQ(view->Presenter(), nullptr);
}

TEST_F(ViewBaseTest, AnUnregisteredPresenterIsLoggedAndItsHooksSkipped) {
    // Declared inside the test, so code elsewhere cannot name it to register it.
    class LonelyPresenter : public virtual IPresenter {};
    class LonelyView : public ViewBase<LonelyPresenter> {
    protected:
        void OnCreate() override {}
    };
    // Capturing starts before the view exists, so an error from its construction would be counted
    // along with one from the first Presenter() call. There must be exactly one.
    NimboTest::LogCapture log;
    auto view = std::make_shared<LonelyView>();
    EXPECT_EQ(view->Presenter(), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("Info:Unregistered"));
}

TEST_F(ViewBaseTest, APresetParentNodeWinsOverTheClassesParent) {
    Engine::GameObject* window = Engine::GameObject::Create<Engine::RectTransform>("Window");
    // The tag is how TaggedPanelView finds its parent when no node was set beforehand.
    window->SetTag("WindowUI");
    auto tagged = std::make_shared<TaggedPanelView>();
    tagged->Create({});
    EXPECT_EQ(tagged->Root()->parent(), window->transform());

    Engine::GameObject* chosen = Engine::GameObject::Create<Engine::RectTransform>("Chosen");
    auto placed = std::make_shared<TaggedPanelView>();
    // Has to come before Create(), which places the root. The tagged window is still in the scene,
    // so the chosen node really wins over a parent that could have been found.
    placed->SetParentNode(chosen->transform());
    placed->Create({});
    EXPECT_EQ(placed->Root()->parent(), chosen->transform());
}

TEST_F(ViewBaseTest, AParentTheSceneLacksIsLoggedAndTheViewGoesToTheSceneRoot) {
    // The fixture's canvas is gone from here on, so the rest of the test must not touch it.
    Engine::Object::Destroy(canvas);
    NimboTest::LogCapture log;
    auto view = std::make_shared<SamplePanelView>();
    view->Create({});
    ASSERT_TRUE(view->Root());
    // A missing parent is not fatal: the view is made all the same and its root has no parent.
    EXPECT_EQ(view->Root()->parent(), nullptr);
    EXPECT_TRUE(log.Contains("## Uni Error ## Cls:SamplePanelView Func:Create Info:No parent node \"Canvas\""));
}

TEST_F(ViewBaseTest, AMissingTemplateRaisesAndLeavesTheViewUncreated) {
    NimboTest::LogCapture log;
    auto view = std::make_shared<MissingView>();
    bool created = false;
    // A try block instead of EXPECT_THROW, because the text of the exception is checked too.
    // ADD_FAILURE() covers the case where Create() returns normally.
    try {
        view->Create([&created] { created = true; });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), " ## Uni Exception ## Cls:MissingView Func:Create Info:Load res failed !");
    }
    EXPECT_FALSE(created);
    // The presenter is installed before the template is loaded, so Install is heard even when the
    // load fails.
    EXPECT_EQ(TakeHeard(), "Install");  // no OnCreateCompleted
    EXPECT_EQ(AliveChildren(canvas->transform()), 0);
}

TEST_F(ViewBaseTest, ATemplateWithoutAUIRootRaisesAndLeavesNothingBehind) {
    auto view = std::make_shared<SampleFlatView>();
    try {
        view->Create({});
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        // The bundle did load here, so the message differs from that of a missing template: the
        // failure comes one stage later.
        EXPECT_STREQ(error.what(), " ## Uni Exception ## Cls:SampleFlatView Func:Create Info:Instantiate failed !");
    }
    EXPECT_EQ(AliveChildren(canvas->transform()), 0);
    EXPECT_EQ(TakeHeard(), "Install");
    EXPECT_TRUE(BundleOpen("sampleviews.assetbundle"));  // not unloaded
}

TEST_F(ViewBaseTest, PreloadLoadsOverFramesAndMakesTheViewHiddenOnlyWhenAsked) {
    auto bare = std::make_shared<SamplePanelView>();
    bool loaded = false;
    bare->Preload([&loaded] { loaded = true; }, false);
    // Unlike Create() on the same class, Preload() returns before the load is done and needs
    // frames to finish.
    EXPECT_FALSE(loaded);
    ASSERT_TRUE(RunUntil(loaded));
    EXPECT_FALSE(bare->Root());
    EXPECT_TRUE(BundleOpen("samplepanelview.assetbundle"));  // kept loaded for the creation to come

    auto view = std::make_shared<SamplePanelView>();
    // Empties the journal of anything the first view left there.
    TakeHeard();
    bool done = false;
    view->Preload([&done] { done = true; }, true);
    ASSERT_TRUE(RunUntil(done));
    ASSERT_TRUE(view->Root());
    EXPECT_FALSE(view->Active());
    EXPECT_EQ(TakeHeard(), "Install OnCreate OnCreateCompleted(Sample)");
    // Making the view closes the bundle, even though the first view's preload had left it open.
    EXPECT_FALSE(BundleOpen("samplepanelview.assetbundle"));
    bool again = false;
    view->Preload([&again] { again = true; }, true);  // created: nothing, not even the callback
    // Preloading reports over frames, so a few are run to give a wrong callback time to arrive.
    RunFrames(3);
    EXPECT_FALSE(again);
}

TEST_F(ViewBaseTest, AViewGoneBeforeItsTemplateArrivesIsNotMade) {
    auto view = std::make_shared<SampleFadeView>();
    bool created = false;
    view->Create([&created] { created = true; });
    // Drops the test's only reference while the load is still pending. The pending load must not
    // keep the view alive or make it later.
    view.reset();
    // Ten frames give the template time to arrive. The flag outlives them, so a late callback
    // would be seen.
    RunFrames(10);
    EXPECT_FALSE(created);
    EXPECT_EQ(AliveChildren(canvas->transform()), 0);
}

}  // namespace
}  // namespace VadevFramework::Samples
