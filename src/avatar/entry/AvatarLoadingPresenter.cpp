/*
 * Loads the avatar data behind a progress bar, then opens the next avatar screen or goes home with
 * an error toast. OnShowStart sends the request; OnAvatarData checks the reply, has the model
 * filled by ParseAvatarInfoFromResource and starts the downloads through InitAssetBundleRes, whose
 * finish callback ends in OnLoadFinished. Replies may come late, so the callbacks carry the number
 * of their showing and a watch on the presenter's life. m_Loading and isCanBack tell OnHideStart
 * whether the screen moved on by itself or was taken away in mid-load.
 */
#include "avatar/entry/AvatarLoadingPresenter.h"

#include <cstdio>
#include <filesystem>

#include "avatar/editor/flow/AvatarEditorFlow.h"
#include "avatar/figure/AvatarUpdateData.h"
#include "avatar/records/AvatarCatalogue.h"
#include "avatar/records/AvatarJson.h"
#include "engine/assets/Shader.h"
#include "engine/base/AtomicFileWrite.h"
#include "engine/core/Application.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/util/UniError.h"
#include "shell/android/AndroidUtils.h"
#include "shell/cloud/QueryAvatarDataTask.h"
#include "shell/download/HttpDownLoader.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/toast/Toast.h"

namespace Nimbo {
namespace {

constexpr const char* kTransparentShader = "Unlit/Transparent";

// Used for both Push and Pop, so the handler removed on hiding matches the one added on showing.
BackLogic::Action LoadingBackHandler(AvatarLoadingPresenter* presenter) {
    return BackLogic::Action::Bind<&AvatarLoadingPresenter::OnBackBtnDown>(presenter);
}

// A style file fetched as a bundle: a path that names no picture.
bool IsBundleFile(const std::string& fileUrl) {
    // An empty path is no bundle either. "a/hair.png" is left out and "a/hair.bundle" is taken;
    // the endings are matched in lower case and anywhere in the path.
    return !fileUrl.empty() && fileUrl.find(".png") == std::string::npos && fileUrl.find(".jpg") == std::string::npos;
}

}  // namespace

std::string AvatarLoadingPresenter::ProgressText(float progress) {
    char digits[32];
    // Two decimals are kept: 0.256 gives "25.60%" after the translated text.
    std::snprintf(digits, sizeof digits, "%.2f%%", static_cast<double>(progress) * 100.0);
    return VadevFramework::TDLanguageTable::Get("AvatarLoadingText") + digits;
}

void AvatarLoadingPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(AvatarModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void AvatarLoadingPresenter::SetMaterial(std::shared_ptr<Engine::Material> boy,
                                         std::shared_ptr<Engine::Material> girl) {
    if (!AvatarModel) return;
    // The girl material is the one the sex choice later puts on material slot 2 of a female
    // figure.
    AvatarModel->SetBoyMat(std::move(boy));
    AvatarModel->SetGirlMat(std::move(girl));
}

void AvatarLoadingPresenter::SetDefTexture(std::shared_ptr<Engine::Texture2D> texture) {
    if (AvatarModel) AvatarModel->SetDefTexture2D(std::move(texture));
}

void AvatarLoadingPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    // If the shader is not found, the model's transparent material is not set here.
    if (AvatarModel && Engine::Shader::Find(kTransparentShader))
        AvatarModel->SetTransparent(std::make_shared<Engine::Material>(kTransparentShader));
}

void AvatarLoadingPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    isCanBack = false;
    m_Loading = true;
    // Each showing takes a new number, which its callbacks hand to Current. After hiding and
    // showing again the number has gone from 1 to 2, so an answer still carrying 1 can be told
    // from the present one.
    const int showing = ++m_Showing;
    if (Engine::Slider* slider = m_View ? m_View->LoadingSlider() : nullptr) slider->SetValue(0);
    if (Engine::Text* text = m_View ? m_View->LoadingText() : nullptr) text->SetText("");
    token = AndroidUtils::GetUserToken().value_or(std::string());
    VadevFramework::NetworkModule::QueryAvatarDataTask().GetAvatarData(
        token, [this, showing, life = m_Life.Watch()](bool success, std::optional<std::string> text, long) {
            // The watch is tested first, because Current is a call on this object and must not be
            // made once the presenter is gone.
            if (!life.expired() && Current(showing)) OnAvatarData(success, text);
        });
    m_Listeners.Register(VadevFramework::AndroidEventID::HomeBtnDown,
                         VadevFramework::OnEvent::Bind<&AvatarLoadingPresenter::OnHomeBtnDown>(this));
    BackLogic::Instance().Push(LoadingBackHandler(this));
    if (AvatarModel) AvatarModel->SetIsThisViewHome(false);
}

void AvatarLoadingPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Listeners.UnRegister(VadevFramework::AndroidEventID::HomeBtnDown,
                           VadevFramework::OnEvent::Bind<&AvatarLoadingPresenter::OnHomeBtnDown>(this));
    BackLogic::Instance().Pop(LoadingBackHandler(this));
    // Hidden while loading: the home's own handling ran first and took the
    // screen away before its key reached this screen.
    if (!isCanBack && m_Loading) Leave();
}

void AvatarLoadingPresenter::GoHomeWith(const char* toastKey) {
    ShowHomeViewLogic::ShowHome();
    Toast::ShowIconToast(ToastType::error, VadevFramework::TDLanguageTable::Get(toastKey), kToastSeconds);
}

void AvatarLoadingPresenter::Fail(const char* toastKey) {
    // Cleared before going home: the hiding that follows would otherwise look like an interrupted
    // load and make OnHideStart call Leave.
    m_Loading = false;
    GoHomeWith(toastKey);
}

void AvatarLoadingPresenter::OnAvatarData(bool success, const std::optional<std::string>& text) {
    if (!success || !text) return Fail("AvatarNatReqFail");
    auto read = AvatarJson::Read<AvatarBean>(*text);
    if (!read.ok()) {
        VadevFramework::UniError::Log("AvatarLoadingPresenter", "OnAvatarData", read.error());
        return Fail("AvatarNatReqFail");
    }
    auto bean = std::make_shared<AvatarBean>(std::move(read.value()));
    // The result code is tested before the content, so a refused request gets the token message
    // and not the general one that a malformed reply gets.
    if (bean->ResultCode != "0") return Fail("AvatarTokenLoadFail");
    // Passing this test guarantees that Data is present, which ParseAvatarInfoFromResource and
    // InitAssetBundleRes rely on when they dereference it.
    if (auto checked = AvatarCatalogue::Check(*bean); !checked.ok() || !bean->Data) {
        VadevFramework::UniError::Log("AvatarLoadingPresenter", "OnAvatarData",
                                      !checked.ok() ? checked.error() : "the reply has no \"Data\"");
        return Fail("AvatarNatReqFail");
    }
    if (!AvatarModel) return Fail("AvatarNatReqFail");
    AvatarModel->SetAvatarBean(bean);
    ParseAvatarInfoFromResource(*bean);
    const auto file = std::filesystem::path(Engine::Application::persistentDataPath()) / kResourceFile;
    // The reply is stored as it was received, plus a line break. A failed write is only logged,
    // since the rest of the load works from the bean in memory.
    if (auto written = Engine::AtomicFileWrite::Replace(file, *text + "\n"); !written.ok())
        VadevFramework::UniError::Log("AvatarLoadingPresenter", "OnAvatarData", written.error());
    InitAssetBundleRes(*bean);
}

void AvatarLoadingPresenter::ParseAvatarInfoFromResource(const AvatarBean& bean) {
    const Data& data = *bean.Data;
    auto info = std::make_shared<AvatarInfo>();
    info->Id = data.Id;
    info->Sex = data.Sex.value_or(AvatarModel->Male());
    AvatarModel->SetAvatarInfo(info);
    if (data.Element)
        for (const auto& element : AvatarCatalogue::InIndexOrder(*data.Element))
            if (element) AvatarModel->SetElementMap(element->Id, element);
    // Both maps are rebuilt from the element map below, so entries of an earlier load must go
    // first.
    AvatarModel->StylesItemMap().clear();
    AvatarModel->ColorsItemMap().clear();
    boyRefs.clear();
    girlRefs.clear();
    for (const auto& [id, element] : AvatarModel->ElementMap()) {
        for (const auto& style : element->Styles) {
            AvatarModel->StylesItemMap()[style->Id] = style;
            if (!style->Default) continue;
            const RefsItem ref{element->Id, style->Id, std::nullopt};
            // Each test rules out only the opposite sex. A default style for males goes to boyRefs
            // alone, one for females to girlRefs alone, and one whose sex is neither value goes to
            // both.
            if (style->Sex != AvatarModel->Female()) boyRefs.push_back(ref);
            if (style->Sex != AvatarModel->Male()) girlRefs.push_back(ref);
        }
        for (const auto& color : element->Colors) AvatarModel->ColorsItemMap()[color->Id] = color;
    }
    AvatarModel->BoyRefs() = boyRefs;
    AvatarModel->GirlRefs() = girlRefs;
    if (data.Id && !data.Component.empty()) {
        // The saved parts replace the default list of the figure's own sex only; the other sex
        // keeps its default styles. Choosing the saved sex again in the sex choice therefore
        // brings back the saved parts.
        info->Refs = data.Component;
        (AvatarModel->IsFemale() ? AvatarModel->GirlRefs() : AvatarModel->BoyRefs()) = data.Component;
    } else {
        info->Refs = boyRefs;
    }
}

void AvatarLoadingPresenter::InitAssetBundleRes(const AvatarBean& bean) {
    auto& urls = AvatarUpdateData::Instance().AbResUrlDic();
    // The map lives in a shared instance, so addresses from an earlier load are dropped before
    // this load's are entered by style id.
    urls.clear();
    auto info = std::make_shared<LoadInfo>();
    for (const auto& [id, style] : AvatarModel->StylesItemMap()) {
        if (!IsBundleFile(style->FileUrl)) continue;
        // The two pieces are joined as they stand; no separator is added between them.
        const std::string url = bean.Data->RootPath + style->FileUrl;
        urls[id] = url;
        info->urls.push_back(url);
    }
    // A catalogue without a single bundle counts as a failure, so no empty download is started.
    if (info->urls.empty()) return Fail("AvatarNatReqFail");
    const int showing = m_Showing;
    info->progress = [this, showing, life = m_Life.Watch()](float progress) {
        if (!life.expired() && Current(showing)) ShowProgress(progress);
    };
    info->finishCallBack = [this, showing, life = m_Life.Watch()] {
        if (life.expired() || !Current(showing)) return;
        // The bar is brought to its end here, whatever the last progress call reported.
        ShowProgress(1);
        OnLoadFinished();
    };
    HttpDownLoader::Instance().StartDownLoadResources(info);
}

void AvatarLoadingPresenter::ShowProgress(float progress) {
    if (!m_View) return;
    if (Engine::Slider* slider = m_View->LoadingSlider()) slider->SetValue(progress);
    // The full value is written as plain "100%"; anything below 1 gets decimals, so 0.5 reads
    // "50.00%".
    if (Engine::Text* text = m_View->LoadingText())
        text->SetText(progress >= 1 ? VadevFramework::TDLanguageTable::Get("AvatarLoadingText") + "100%"
                                    : ProgressText(progress));
}

void AvatarLoadingPresenter::OnLoadFinished() {
    // Once Leave has run, a finish that still arrives must not open a screen over the home.
    if (isCanBack) return;
    // The load is over before EnterAlone hides this screen, so OnHideStart does not call Leave,
    // which would send ResetRecord and stop the downloader.
    m_Loading = false;
    AvatarModel->SetIsFullBody(true);
    // A figure with an id goes straight to its own view; a new wearer has to choose a sex first.
    AvatarEditorFlow::EnterAlone(static_cast<int>(
        AvatarEditorFlow::HasSavedFigure(*AvatarModel) ? ViewId::AvatarMyFigureView : ViewId::AvatarSexChooseView));
}

void AvatarLoadingPresenter::Leave() {
    // Setting both flags first keeps the hiding that follows from running Leave a second time
    // through OnHideStart.
    isCanBack = true;
    m_Loading = false;
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AvatarEventID::ResetRecord);
    HttpDownLoader::Instance().StopDownLoad();
}

// Only the load is ended here; unlike the back handler, this one does not show the home itself.
void AvatarLoadingPresenter::OnHomeBtnDown(int, const Engine::ObjectArray&) { Leave(); }

void AvatarLoadingPresenter::OnBackBtnDown() {
    // Leaving comes before ShowHome, so the load is already marked as ended when this screen is
    // hidden.
    Leave();
    ShowHomeViewLogic::ShowHome();
}

}  // namespace Nimbo
