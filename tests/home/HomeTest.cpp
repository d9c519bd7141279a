#include "home/HomeTest.h"

#include <stdexcept>

#include "framework/core/Container.h"
#include "framework/events/ids/AppEventID.h"
#include "framework/tables/TDLanguage.h"
#include "home/HomeClasses.h"
#include "home/desktop/DeskTopNode.h"
#include "home/desktop/DeskTopPresenter.h"
#include "home/desktop/DeskTopView.h"
#include "platform/save/SaveSystem.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/IBuiltInAppModel.h"
#include "shell/apps/InstallAppController.h"
#include "shell/apps/JustAppLogic.h"
#include "shell/commands/CommandFactory.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/ICommand.h"
#include "shell/device/SystemPower.h"
#include "shell/device/SystemTime.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/services/IAvatarModel.h"
#include "shell/tips/ShowTipManager.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

// Does nothing but note its name when executed, so tests can check which commands the home ran and
// in what order.
class RecordingCommand : public Nimbo::ICommand {
public:
    RecordingCommand() = default;
    explicit RecordingCommand(std::string name) : m_Name(std::move(name)) {}
    void Execute() override { HomeTestCommands().push_back(m_Name); }
    void Undo() override {}
    // A function-local static shared by all instances. It outlives each test, which is why SetUp
    // clears it.
    static std::vector<std::string>& HomeTestCommands() {
        static std::vector<std::string> commands;
        return commands;
    }

private:
    std::string m_Name;
};

// The app library model and the avatar model stood in for (they live in other features).
class TestBuiltInAppModel : public Nimbo::IBuiltInAppModel {
public:
    bool AppListShow() const override { return m_Show; }
    void SetAppListShow(bool value) override { m_Show = value; }
    const Nimbo::AppList& VoiceAppList() override { return m_List; }
    std::vector<std::string>& Installed() override { return m_Installed; }

    // Two fixed apps in a fixed order; VoiceAppList hands out this very list by reference, so a
    // change to it is seen by the model's users.
    Nimbo::AppList m_List{HomeTest::App("FileManager", -1), HomeTest::App("PhotoList", -1)};

private:
    bool m_Show = false;
    std::vector<std::string> m_Installed;
};

// The home reads and sets the whole-body flag only; the rest of the avatar
// model is the avatar feature's.
class TestAvatarModel : public Nimbo::IAvatarModel {
public:
    bool IsFullBody() const override { return m_Full; }
    void SetIsFullBody(bool value) override { m_Full = value; }
    // Throwing, rather than returning a null or default, makes a new dependency of the home on the
    // avatar model show up at once.
    std::shared_ptr<Nimbo::AvatarInfo> AvatarInfo() const override { throw Unused(); }
    void SetAvatarInfo(std::shared_ptr<Nimbo::AvatarInfo>) override { throw Unused(); }
    std::shared_ptr<Nimbo::AvatarBean> AvatarBean() const override { throw Unused(); }
    void SetAvatarBean(std::shared_ptr<Nimbo::AvatarBean>) override { throw Unused(); }
    std::shared_ptr<Engine::Material> Transparent() const override { throw Unused(); }
    void SetTransparent(std::shared_ptr<Engine::Material>) override { throw Unused(); }
    const std::string& Male() const override { throw Unused(); }
    const std::string& Female() const override { throw Unused(); }
    std::shared_ptr<Engine::Material> BoyMat() const override { throw Unused(); }
    void SetBoyMat(std::shared_ptr<Engine::Material>) override { throw Unused(); }
    std::shared_ptr<Engine::Material> GirlMat() const override { throw Unused(); }
    void SetGirlMat(std::shared_ptr<Engine::Material>) override { throw Unused(); }
    std::shared_ptr<Engine::Texture2D> DefTexture2D() const override { throw Unused(); }
    void SetDefTexture2D(std::shared_ptr<Engine::Texture2D>) override { throw Unused(); }
    Nimbo::IAvatarModel::Refs& BoyRefs() override { throw Unused(); }
    Nimbo::IAvatarModel::Refs& GirlRefs() override { throw Unused(); }
    bool IsSaveSucc() const override { throw Unused(); }
    void SetIsSaveSucc(bool) override { throw Unused(); }
    bool IsEditHome() const override { throw Unused(); }
    void SetIsEditHome(bool) override { throw Unused(); }
    bool IsThisViewHome() const override { throw Unused(); }
    void SetIsThisViewHome(bool) override { throw Unused(); }
    const Nimbo::IAvatarModel::ElementIndex& ElementMap() const override { throw Unused(); }
    void SetElementMap(int, std::shared_ptr<Nimbo::DetailElement>) override { throw Unused(); }
    void SetAvatarModels(const std::string&, Engine::GameObject*) override { throw Unused(); }
    Engine::GameObject* GetAvatarModel(const std::string&) const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementEye() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementNose() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElemenMouth() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementFaceshape() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementEar() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementEyebrow() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementHair() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementBeard() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementGlass() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementUpperclothes() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementPants() const override { throw Unused(); }
    std::shared_ptr<Nimbo::DetailElement> ElementShoes() const override { throw Unused(); }
    Nimbo::IAvatarModel::StyleIndex& StylesItemMap() override { throw Unused(); }
    Nimbo::IAvatarModel::ColorIndex& ColorsItemMap() override { throw Unused(); }
    Engine::SkinnedMeshRenderer* AvatarRender() const override { throw Unused(); }
    void SetAvatarRender(Engine::SkinnedMeshRenderer*) override { throw Unused(); }
    Engine::SkinnedMeshRenderer* Lower_jaw_teeth() const override { throw Unused(); }
    void SetLower_jaw_teeth(Engine::SkinnedMeshRenderer*) override { throw Unused(); }
    Engine::SkinnedMeshRenderer* Tongue() const override { throw Unused(); }
    void SetTongue(Engine::SkinnedMeshRenderer*) override { throw Unused(); }
    Nimbo::IAvatarModel::BlendShapeIndex& BsDic() override { throw Unused(); }
    const Nimbo::IAvatarModel::LipSyncFrame& Bs() const override { throw Unused(); }
    Engine::GameObject* CurAvatar() const override { throw Unused(); }
    void SetCurAvatar(Engine::GameObject*) override { throw Unused(); }
    Engine::GameObject* CurAvatarModel() const override { throw Unused(); }
    void SetCurAvatarModel(Engine::GameObject*) override { throw Unused(); }
    bool IsEdit() const override { throw Unused(); }
    void SetIsEdit(bool) override { throw Unused(); }
    bool IsFemale() const override { throw Unused(); }
    bool IsAvatarStart() const override { throw Unused(); }
    void SetIsAvatarStart(bool) override { throw Unused(); }
    int DataVersion() const override { throw Unused(); }
    void SetDataVersion(int) override { throw Unused(); }

private:
    // Returns the exception instead of throwing it, so that each override is a lone throw
    // statement and needs no return value.
    static std::logic_error Unused() { return std::logic_error("the home does not use this"); }

    bool m_Full = false;
};

// For example, the parts a, b and c become a|b|c.
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) joined += (joined.empty() ? "" : "|") + part;
    return joined;
}

}  // namespace

// Two records are kept: words holds what is registered now, while actions also keeps callbacks
// that were unregistered later. A key with an empty combineStr is stored with a trailing plus
// sign.
void RecordingVoice::RegisterVoice(const std::string& key, Callback callback, const std::string& combineStr, bool) {
    words.push_back(key + "+" + combineStr);
    actions.emplace_back(key + "+" + combineStr, std::move(callback));
}

void RecordingVoice::UnRegisterVoice(const std::string& key, const std::string& combineStr) {
    // Erases all equal entries, so a word registered twice is gone after one call. The matching
    // entries in actions stay.
    std::erase(words, key + "+" + combineStr);
}

void RecordingVoice::RegisterInstructList(const std::vector<std::string>& key, const std::vector<Callback>& callback,
                                          const std::vector<std::string>& combineStr) {
    // The three lists run in parallel, led by key. If callback or combineStr is shorter, at()
    // throws std::out_of_range, with the earlier words already registered.
    for (size_t i = 0; i < key.size(); ++i) RegisterVoice(key[i], callback.at(i), combineStr.at(i), false);
}

void RecordingVoice::UnRegisterInstructList(const std::vector<std::string>& key,
                                            const std::vector<std::string>& combineStr) {
    for (size_t i = 0; i < key.size(); ++i) UnRegisterVoice(key[i], combineStr.at(i));
}

// Returns the live list, so tests can clear it midway to look at later commands alone.
std::vector<std::string>& HomeTest::Commands() { return RecordingCommand::HomeTestCommands(); }

void HomeTest::SetUp() {
    ScreenTest::SetUp();
    Platform::MainThreadDispatcher::Clear();
    // The result is dropped; the call is made for its effect of having the dispatcher in place
    // after the Clear.
    Platform::MainThreadDispatcher::Instance();
    Nimbo::AndroidUtils::Reset();
    Nimbo::InstallAppController::Instance().Reset();
    Nimbo::SystemPower::Reset();
    Nimbo::SystemTime::Reset();
    m_Side.Start();
    Language(1);
    m_Voice = std::make_shared<RecordingVoice>();
    VadevFramework::Container::RegistSingleton<Nimbo::IOfflineVoiceCommandLogic>(m_Voice);
    VadevFramework::Container::RegistSingleton<Nimbo::IBuiltInAppModel>(std::make_shared<TestBuiltInAppModel>());
    VadevFramework::Container::RegistSingleton<Nimbo::IAvatarModel>(std::make_shared<TestAvatarModel>());
    Nimbo::ShowTipManager::Instance().Clear();
    // Registers one recorder per command id, from 0 up to and including Avatar, each under its
    // number and named after its enumerator. An id added after Avatar would get no recorder here
    // unless the bound is moved.
    for (int id = 0; id <= static_cast<int>(Nimbo::CommandID::Avatar); ++id)
        VadevFramework::Container::RegistSingleton<Nimbo::ICommand>(
            std::make_shared<RecordingCommand>(Engine::EnumToString(static_cast<Nimbo::CommandID>(id))), id);
    // Commands that take an argument are made by a factory. These builders put the argument into
    // the recorded name, for example PhotoList(true), so tests can check it too.
    Nimbo::CommandFactory::Provide(
        "PhotoList", Nimbo::CommandFactory::FlagBuilder([](bool isbool) {
            return std::make_shared<RecordingCommand>("PhotoList(" + std::string(isbool ? "true" : "false") + ")");
        }));
    Nimbo::CommandFactory::Provide("AppDetails",
                                   Nimbo::CommandFactory::TextBuilder([](const std::string& url, Nimbo::UseType) {
                                       return std::make_shared<RecordingCommand>("AppDetails(" + url + ")");
                                   }));
    // Done after the registrations, so a test starts with an empty list even if an earlier one
    // left entries.
    Commands().clear();
    auto& save = Platform::SaveSystem::Instance();
    // Saved values can outlast a test, so both app slots are deleted to let each test begin with
    // them empty.
    save.DeleteKey(Nimbo::JustAppLogic::m_AppModelKey_1);
    save.DeleteKey(Nimbo::JustAppLogic::m_AppModelKey_2);
    // The handler is bound to this fixture object, so TearDown must unregister it before the
    // object goes away.
    m_Events.Register(VadevFramework::AppEventID::OpenApp, VadevFramework::OnEvent::Bind<&HomeTest::OnOpenApp>(this));
}

void HomeTest::ProvideClasses() { Nimbo::HomeClasses::Provide(); }

void HomeTest::TearDown() {
    // Unregistered first, so that nothing sent while the views close is recorded.
    m_Events.UnRegisterAll();
    auto& ui = VadevFramework::UIManager::Instance();
    ui.QuitAll(VadevFramework::QuitOptions::Destroy);
    // One frame runs after the quit and before the services below are stopped and reset, so work
    // the closing views leave for the next frame still finds them.
    RunFrames(1);
    m_Side.Stop();
    Nimbo::SystemPower::Reset();
    Nimbo::SystemTime::Reset();
    Nimbo::InstallAppController::Instance().Reset();
    Nimbo::AndroidUtils::Reset();
    Platform::MainThreadDispatcher::Clear();
    ScreenTest::TearDown();
}

// A missing argument or one that is not an app model is recorded as a question mark instead of
// crashing the handler.
void HomeTest::OnOpenApp(int, const Engine::ObjectArray& param) {
    auto model = param.empty() ? nullptr : param[0].AsObject<Nimbo::AppModel>();
    opened.push_back(model ? model->packageName : "?");
    // Stored in step with opened, so entry i tells how many commands had run when app i was
    // opened. That lets a test check whether a command came before or after the event.
    commandsAtOpen.push_back(Commands().size());
}

// Builds a whole tab-separated table in memory: three heading lines, the row that sets the
// language number, then the given rows. Each row must already hold its key and text with a tab
// between them.
void HomeTest::Language(int language, const std::vector<std::string>& rows) {
    std::string text = "key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t" + std::to_string(language) + "\n";
    for (const std::string& row : rows) text += row + "\n";
    VadevFramework::TDLanguageTable::Parse(text);
}

void HomeTest::ShowHome() {
    Nimbo::ShowHomeViewLogic::ShowHome();
    // Gives the opening of the view 30 frames to finish, so tests can look at it straight after
    // this call.
    RunFrames(30);
}

// Needs the home to be held by the UI manager already, so call ShowHome first. If view 24 is of
// another type, the reference cast throws std::bad_cast instead of giving a null.
Nimbo::DeskTopView& HomeTest::View() {
    auto view = VadevFramework::UIManager::Instance().State().HeldView(24);
    return dynamic_cast<Nimbo::DeskTopView&>(*view);
}

// Goes through View, so the same precondition applies.
Nimbo::DeskTopPresenter& HomeTest::Presenter() { return dynamic_cast<Nimbo::DeskTopPresenter&>(*View().Presenter()); }

// Lists the package names in node order, so one string comparison checks both which tiles exist
// and how they are arranged.
std::string HomeTest::Tiles() {
    std::vector<std::string> packages;
    for (Nimbo::DeskTopNode* node : View().NodeList()) packages.push_back(node->AppModel()->packageName);
    return Join(packages);
}

// Slot 1 reads the first saved app and any other number the second. An empty slot reads as the
// text null.
std::string HomeTest::Slot(int slot) {
    auto saved = slot == 1 ? Nimbo::JustAppLogic::AppModelValue_1() : Nimbo::JustAppLogic::AppModelValue_2();
    return saved ? saved->packageName : "null";
}

bool HomeTest::SeparatorShown() {
    Engine::GameObject* interval = View().Interval();
    // A view without a separator object counts as not showing one.
    return interval && interval->activeSelf();
}

// An empty name falls back to the package, so tests that do not care about the label can leave it
// out.
std::shared_ptr<Nimbo::AppModel> HomeTest::App(const std::string& package, int family, const std::string& name) {
    auto model = std::make_shared<Nimbo::AppModel>();
    model->packageName = package;
    model->appName = name.empty() ? package : name;
    model->appFamily = family;
    return model;
}

void HomeTest::SetInstalled(const Nimbo::AppList& apps) {
    Nimbo::InstallAppController::Instance().SetAppModelList(apps);
}

// An id the manager has no state for counts as not shown, the same as a view that is held but
// inactive.
bool HomeTest::Shown(int viewId) {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(viewId);
    return state && state->active;
}

}  // namespace NimboTest
