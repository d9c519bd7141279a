/*
 * Sets up and clears away the browser's surroundings for each test, and turns what the browser did
 * into plain strings that tests can compare. Calls to the phone's browser class come from the
 * journal of m_Side, bus events are collected in `events` through Record and OnEvent, and toasts
 * are read from the UI manager's state and the toast model. SetUp and TearDown bracket a test, and
 * the order of their steps matters because the event bus, the dispatcher, the container and the
 * save files are reached through static access and shared between tests.
 */
#include "browser/BrowserTest.h"

#include "browser/BrowserClasses.h"
#include "browser/web/WebBrowserModel.h"
#include "framework/core/Container.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/save/SaveSystem.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/navigation/BackLogic.h"
#include "shell/toast/IToastModel.h"
#include "shell/toast/Toast.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

// Empties both favourites files and marks the presets as added.
void EmptyFavouriteFiles() {
    using Nimbo::BrowserFavModel;
    auto& save = Platform::SaveSystem::Instance();
    for (auto [listKey, file] : {std::pair{BrowserFavModel::m_Key, BrowserFavModel::m_SavePath},
                                 std::pair{BrowserFavModel::m_HomeFavKey, BrowserFavModel::m_HomeFavSavePath}}) {
        // The list names the keys of the single records, so it has to be read, and the records
        // deleted, before the list itself goes. With two saved addresses this deletes two records,
        // then the list.
        for (const std::string& url : save.Load<std::vector<std::string>>(listKey, {}, file)) save.DeleteKey(url, file);
        save.DeleteKey(listKey, file);
    }
    // Written last and into the main favourites file alone; it has to be there before the
    // favourites model is made, or the presets could be added to the emptied store.
    save.Save(BrowserFavModel::m_SetDefaultKey, true, BrowserFavModel::m_SavePath);
}

}  // namespace

void BrowserTest::SetUp() {
    // An id's entry outlives its listeners, and Send tells whether there is one.
    VadevFramework::EventSystemManager::Instance().OnCacheReset();
    ScreenTest::SetUp();
    Platform::MainThreadDispatcher::Clear();
    Platform::MainThreadDispatcher::Instance();
    Nimbo::BackLogic::Instance().Initialize();
    m_Side.Start();
    Nimbo::Toast::Reset();
    VadevFramework::Container::RegistSingleton<Nimbo::IOfflineVoiceCommandLogic>(m_Voice);
    // The files are emptied before the model is constructed and registered, so the model starts
    // from an empty store.
    EmptyFavouriteFiles();
    m_Favs = std::make_shared<Nimbo::BrowserFavModel>();
    VadevFramework::Container::RegistSingleton<Nimbo::IBrowserFavModel>(m_Favs);
}

void BrowserTest::ProvideClasses() { Nimbo::BrowserClasses::Provide(); }

// The recording listeners go first, so events sent while the views are torn down no longer reach
// `events`. The views are destroyed and given a frame to finish before the window list they work
// on is emptied.
void BrowserTest::TearDown() {
    m_Events.UnRegisterAll();
    VadevFramework::UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
    RunFrames(1);
    List()->WebModelList().clear();
    Nimbo::BackLogic::Instance().Release();
    m_Side.Stop();
    Platform::MainThreadDispatcher::Clear();
    ScreenTest::TearDown();
    VadevFramework::EventSystemManager::Instance().OnCacheReset();
}

std::shared_ptr<Nimbo::IWebBrowserListModel> BrowserTest::List() {
    return VadevFramework::Container::Resolve<Nimbo::IWebBrowserListModel>();
}

// A construction is reported as "new" whatever its member says. The arguments follow as dumped
// text, and a call with an empty argument list stays a bare name even with `withArgs`.
std::vector<std::string> BrowserTest::WebCalls(bool withArgs) {
    std::vector<std::string> calls;
    for (const Platform::JavaCallRecord& record : m_Side.Calls()) {
        if (record.className != Nimbo::WebBrowserModel::kWebBrowserClass) continue;
        std::string call = record.kind == Platform::JavaCallKind::New ? "new" : record.member;
        if (withArgs && !record.args.empty()) call += " " + record.args.dump();
        calls.push_back(call);
    }
    // Clears the records of all classes, also those skipped above, so a test that needs another
    // class's calls must read them first.
    m_Side.ClearJournal();
    return calls;
}

// Waiting applies to a real WebBrowserModel, whose native window is needed for it; with another
// kind of model, or null, the cast gives null and just the two frames run. The wait comes first so
// that the reports are already queued when the frames run.
void BrowserTest::Deliver(const std::shared_ptr<Nimbo::IWebBrowserModel>& model) {
    if (auto* web = dynamic_cast<Nimbo::WebBrowserModel*>(model.get()))
        Platform::WaitWebBrowserReports(web->NativeWindow().Instance());
    RunFrames(2);
}

// Listeners add up over several calls and stay until UnRegisterAll, while `events` keeps its
// content; a test that records in rounds has to clear both.
void BrowserTest::Record(const std::vector<int>& ids) {
    for (int id : ids) m_Events.Register(id, VadevFramework::OnEvent::Bind<&BrowserTest::OnEvent>(this));
}

std::shared_ptr<Nimbo::BrowserFavData> BrowserTest::AddFavourite(const std::string& name, const std::string& url,
                                                                 const std::string& iconpath) {
    // The record's fields are ordered name, icon path, address, unlike this method's parameters;
    // all are strings, so a swap would still compile.
    auto record = std::make_shared<Nimbo::BrowserFavData>(Nimbo::BrowserFavData{name, iconpath, url});
    m_Favs->Add(url, record);
    return record;
}

std::string BrowserTest::TextToast() {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(Nimbo::Toast::kToastView);
    // The view's state decides, not the model, so text of a toast that is no longer active is not
    // reported.
    if (!state || !state->active) return "";
    return VadevFramework::Container::Resolve<Nimbo::IToastModel>()->Content();
}

std::string BrowserTest::IconToast() {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(Nimbo::Toast::kIconToastView);
    if (!state || !state->active) return "";
    auto model = VadevFramework::Container::Resolve<Nimbo::IToastModel>();
    return Engine::EnumToString(model->Type()) + ":" + model->Content();
}

void BrowserTest::OnEvent(int key, const Engine::ObjectArray& param) {
    // The id's range picks the enum that names it: from 6000000 view events, from 4000000 up to
    // 5999999 pointer events, below that phone events. The higher bound is tested first, since an
    // id of 6000001 would pass the second test as well.
    const std::string name = key >= 6000000 ? Engine::EnumToString(static_cast<VadevFramework::ViewEventID>(key))
                             : key >= 4000000
                                 ? Engine::EnumToString(static_cast<VadevFramework::PointerRayEventID>(key))
                                 : Engine::EnumToString(static_cast<VadevFramework::AndroidEventID>(key));
    std::string text = name + "(";
    for (std::size_t i = 0; i < param.size(); ++i) {
        if (i) text += ",";
        // A window model is written as the fixed word "model", so expected texts don't depend on
        // the object. An id and a false flag come out as in "OpenNavFav(id,False)", without a
        // blank after the comma.
        if (auto model = param[i].AsObject<Nimbo::IWebBrowserModel>())
            text += "model";
        else
            text += param[i].IsNull() ? "null" : param[i].ToString();
    }
    events.push_back(text + ")");
}

}  // namespace NimboTest
