#include "avatar/support/AvatarScreenTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "avatar/AvatarClasses.h"
#include "avatar/support/AvatarCatalogueJson.h"
#include "engine/base/Value.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/tables/TDLanguage.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidUtils.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"
#include "shell/commands/ICommand.h"
#include "shell/download/HttpDownLoader.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/registry/CommandRegister.h"
#include "shell/toast/IToastModel.h"
#include "shell/toast/Toast.h"
#include "support/FrameWait.h"
#include "ui/manager/UIManager.h"
#include "ui/views/IView.h"

namespace NimboTest {
namespace {

using Nimbo::IAvatarModel;

// Resolved at each call and not kept, because every SetUp registers a new model.
std::shared_ptr<IAvatarModel> StandInModel() { return VadevFramework::Container::Resolve<IAvatarModel>(); }

// A screen of the editor or the home that the avatar entry only enters and leaves.
class AvatarStandInView : public virtual VadevFramework::IView {
public:
    explicit AvatarStandInView(int id) : m_Id(id) {
        if (m_Id == kFigure)
            VadevFramework::EventSystemManager::Instance().Register(
                VadevFramework::AndroidEventID::HomeBtnDown,
                VadevFramework::OnEvent::Bind<&AvatarStandInView::OnHome>(this));
    }
    ~AvatarStandInView() override {
        if (m_Id == kFigure)
            VadevFramework::EventSystemManager::Instance().UnRegister(
                VadevFramework::AndroidEventID::HomeBtnDown,
                VadevFramework::OnEvent::Bind<&AvatarStandInView::OnHome>(this));
    }

    std::shared_ptr<VadevFramework::IPresenter> Presenter() const override { return nullptr; }
    void SetPresenter(std::shared_ptr<VadevFramework::IPresenter>) override {}
    Engine::Transform* ParentNode() const override { return nullptr; }
    void SetParentNode(Engine::Transform*) override {}
    bool Active() const override { return m_Active; }
    void SetActive(bool active) override { m_Active = active; }
    // Calls the callback before returning, so whoever waits for the view can go on within the same
    // call.
    void Create(VadevFramework::Action callback) override { Done(callback); }
    void Preload(VadevFramework::Action callback, bool) override { Done(callback); }
    void Show(VadevFramework::Action callback) override {
        m_Active = true;
        AvatarScreenTest_Journal().push_back(std::to_string(m_Id) + "+");
        auto model = StandInModel();
        // Showing the figure normally starts from cleared flags. When Home was pressed during
        // editing, IsEditHome is set and the flags are left as they are.
        if (m_Id == kFigure && !model->IsEditHome()) {
            model->SetIsThisViewHome(false);
            model->SetIsSaveSucc(false);
        }
        // The frame marks editing as under way and adds its own back handler. Hide removes the
        // same binding, so showing and hiding have to stay paired or a handler is left behind.
        if (m_Id == kFrame) {
            model->SetIsThisViewHome(true);
            Nimbo::BackLogic::Instance().Push(
                Nimbo::BackLogic::Action::Bind<&AvatarStandInView::LeaveWithoutSaving>(this));
        }
        Done(callback);
    }
    void Hide(VadevFramework::Action callback) override {
        m_Active = false;
        AvatarScreenTest_Journal().push_back(std::to_string(m_Id) + "-");
        if (m_Id == kFigure) StandInModel()->SetIsEdit(false);
        if (m_Id == kFrame)
            Nimbo::BackLogic::Instance().Pop(
                Nimbo::BackLogic::Action::Bind<&AvatarStandInView::LeaveWithoutSaving>(this));
        Done(callback);
    }
    void Focus() override {}
    void UnFocus() override {}
    void Destroy() override {}

    static std::vector<std::string>& AvatarScreenTest_Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

private:
    static constexpr int kFigure = 56;
    static constexpr int kFrame = 53;

    static void Done(const VadevFramework::Action& callback) {
        if (callback) callback();
    }
    // Takes effect only after the frame was shown, since its Show sets IsThisViewHome. With just
    // the figure up that flag is false and a Home press changes nothing here.
    void OnHome(int, const Engine::ObjectArray&) {
        auto model = StandInModel();
        if (model->IsThisViewHome()) model->SetIsEditHome(true);
    }
    void LeaveWithoutSaving() {
        auto model = StandInModel();
        // The flags are cleared before the home view is asked for, so the next showing of the
        // figure starts afresh.
        model->SetIsEditHome(false);
        model->SetIsSaveSucc(false);
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AvatarEventID::CloseCamera);
        Nimbo::ShowHomeViewLogic::ShowHome();
    }

    int m_Id;
    bool m_Active = false;
};

// Gives each view id a type of its own that can be made without arguments.
template <int Id>
class AvatarStandIn : public AvatarStandInView {
public:
    AvatarStandIn() : AvatarStandInView(Id) {}
};

}  // namespace

void AvatarScreenTest::ProvideClasses() { Nimbo::AvatarClasses::Provide(); }

void AvatarScreenTest::SetUp() {
    ScreenTest::SetUp();
    Nimbo::BackLogic::Instance().Clear();
    Nimbo::BackLogic::Instance().Initialize();
    Platform::MainThreadDispatcher::Clear();
    Platform::MainThreadDispatcher::Instance();
    Nimbo::AndroidUtils::Reset();
    Nimbo::Toast::Reset();
    Nimbo::CommandRegister::RegistAll();
    m_Side.Start();
    VadevFramework::TDLanguageTable::Parse(
        "key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t1\nAvatarLoadingText\tLoading \n"
        "AvatarNatReqFail\tNo network\nAvatarTokenLoadFail\tSign in again\n");
    m_Model = std::make_shared<Nimbo::AvatarModel>();
    VadevFramework::Container::RegistSingleton<IAvatarModel>(m_Model);
    using VadevFramework::Container;
    using VadevFramework::IView;
    // Ids 56 and 53 get the extra behaviour of the figure and the frame; the others only record
    // being shown and hidden.
    Container::RegistSingleton<IView>(std::make_shared<AvatarStandIn<0>>(), 0);
    Container::RegistSingleton<IView>(std::make_shared<AvatarStandIn<24>>(), 24);
    Container::RegistSingleton<IView>(std::make_shared<AvatarStandIn<52>>(), 52);
    Container::RegistSingleton<IView>(std::make_shared<AvatarStandIn<53>>(), 53);
    Container::RegistSingleton<IView>(std::make_shared<AvatarStandIn<55>>(), 55);
    Container::RegistSingleton<IView>(std::make_shared<AvatarStandIn<56>>(), 56);
    Journal().clear();
    Nimbo::ShowHomeViewLogic::RegisterHomeBtn();
    m_Cloud = std::make_unique<Platform::LocalCloud>(m_CloudData.path().string());
    // The cloud has to be running before its base URL is handed to the endpoints.
    ASSERT_TRUE(m_Cloud->Start());
    using VadevFramework::NetworkModule::CloudEndpoints;
    CloudEndpoints::Install(CloudEndpoints::Local(m_Cloud->BaseUrl()));
    VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
    std::error_code error;
    // Removes the downloader's record from earlier runs before it is read, so no file counts as
    // already fetched. The error code overload keeps a failed removal from throwing.
    std::filesystem::remove(Nimbo::HttpDownLoader::Instance().ResConfigFile(), error);
    Nimbo::HttpDownLoader::Instance().ReadConfigInfo();
}

void AvatarScreenTest::TearDown() {
    // Downloads stop first, while the cloud is still there. The screens are then destroyed and one
    // more frame is run before the cloud goes, and the endpoints are emptied so that none keeps
    // the address of a stopped cloud.
    Nimbo::HttpDownLoader::Instance().StopDownLoad();
    Nimbo::ShowHomeViewLogic::UnRegisterHomeBtn();
    Nimbo::BackLogic::Instance().Clear();
    Nimbo::BackLogic::Instance().Release();
    VadevFramework::UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
    RunFrames(1);
    m_Side.Stop();
    m_Cloud.reset();
    VadevFramework::NetworkModule::CloudEndpoints::Install({});
    Platform::MainThreadDispatcher::Clear();
    Nimbo::Toast::Reset();
    ScreenTest::TearDown();
}

nlohmann::json AvatarScreenTest::Catalogue() const {
    nlohmann::json catalogue = AvatarCatalogueJson();
    // The root path is the cloud's own address, so SetUp must have started the cloud before this
    // is called.
    catalogue["Data"]["rootPath"] = m_Cloud->BaseUrl() + "/files/";
    return catalogue;
}

// Writes the reply and a small file for each style that names one, below the cloud's "files"
// folder, to which the root path of Catalogue() points. For the unchanged sample that is 14 files:
// two for each of the seven texture and model elements.
void AvatarScreenTest::Serve(const nlohmann::json& catalogue) {
    const std::filesystem::path root = m_CloudData.path();
    std::filesystem::create_directories(root / "avatar");
    std::ofstream(root / "avatar" / "figures.json") << catalogue.dump();
    // A bent catalogue without elements is still served; the default is an empty object, so the
    // loops below do nothing.
    const nlohmann::json element = catalogue.value("/Data/element"_json_pointer, nlohmann::json::object());
    for (const auto& group : element)
        for (const auto& part : group)
            for (const auto& style : part["styles"]) {
                // A missing or empty fileUrl, as in the styles of the face shapes, means there is
                // nothing to write.
                const std::string file = style.value("fileUrl", std::string());
                if (file.empty()) continue;
                std::filesystem::create_directories((root / "files" / file).parent_path());
                std::ofstream(root / "files" / file) << "bundle " << file;
            }
}

void AvatarScreenTest::RunAvatarCommand() {
    VadevFramework::Container::Resolve<Nimbo::ICommand>(Engine::Value(14))->Execute();
}

bool AvatarScreenTest::RunUntilLoaded() {
    // Loading counts as over when view 58 is not shown. The condition also holds before that view
    // has come up, so the command must be run first.
    return RunFramesUntil([] { return Shown().find("58") == std::string::npos; }, std::chrono::seconds(10));
}

void AvatarScreenTest::PressHome() {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown);
}

void AvatarScreenTest::PressBack() {
    // Runs only the last handler in the list, so a screen that added one later takes the press
    // ahead of those below it. The handler is not removed here.
    const auto& handlers = Nimbo::BackLogic::Instance().Handlers();
    ASSERT_FALSE(handlers.empty());
    handlers.back()();
}

std::string AvatarScreenTest::Shown() {
    std::vector<int> ids;
    for (const auto& [id, state] : VadevFramework::UIManager::Instance().State().ViewDic())
        if (state.active) ids.push_back(id);
    // Sorted as numbers, so the text does not depend on the order in which views were opened: 56
    // and 0 give "0 56". With no active view it is empty.
    std::sort(ids.begin(), ids.end());
    std::string shown;
    for (int id : ids) shown += (shown.empty() ? "" : " ") + std::to_string(id);
    return shown;
}

std::vector<std::string>& AvatarScreenTest::Journal() { return AvatarStandInView::AvatarScreenTest_Journal(); }

// Reading empties the journal, so the next call tells only what happened since this one.
std::string AvatarScreenTest::TakeJournal() {
    std::string text;
    for (const std::string& entry : Journal()) text += (text.empty() ? "" : " ") + entry;
    Journal().clear();
    return text;
}

std::string AvatarScreenTest::LastToast() {
    return VadevFramework::Container::Resolve<Nimbo::IToastModel>()->Content();
}

std::vector<std::string> AvatarScreenTest::FileRequests() const {
    std::vector<std::string> files;
    // The prefix "/files/" is seven characters long; cutting it off turns
    // "/files/avatar/style7_01.bundle" into "avatar/style7_01.bundle", the form of fileUrl in the
    // catalogue. Requests for other paths are left out, and repeated ones stay in the list.
    for (const auto& request : m_Cloud->Requests())
        if (request.path.starts_with("/files/")) files.push_back(request.path.substr(7));
    return files;
}

}  // namespace NimboTest
