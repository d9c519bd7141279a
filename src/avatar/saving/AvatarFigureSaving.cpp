/*
 * Save puts two pictures into the model's figure record and passes on to UploadAvatarInfo, whose
 * reply callback leads to OnUploaded and from there to a dialog, a toast or the home view. The
 * record lives in the model and not in this object, so a retry from the failure dialog writes it
 * out again without a new capture. isSaveAndExit is set by Save but read only when a good reply
 * arrives, so it has to keep its value across retries. Callbacks that need this object watch
 * m_Life and do nothing once it has expired.
 */
#include "avatar/saving/AvatarFigureSaving.h"

#include "avatar/editor/flow/AvatarEditorFlow.h"
#include "avatar/figureview/AvatarCallingApp.h"
#include "avatar/figureview/IAvatarMyFigureView.h"
#include "avatar/records/AvatarJson.h"
#include "avatar/records/AvatarRecords.h"
#include "avatar/saving/AvatarFigureCapture.h"
#include "engine/base/Base64.h"
#include "engine/core/Debug.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/util/UniError.h"
#include "shell/android/AndroidUtils.h"
#include "shell/cloud/QueryAvatarDataTask.h"
#include "shell/dialog/Dialog.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/toast/Toast.h"

namespace Nimbo {
namespace {

using VadevFramework::TDLanguageTable;

constexpr float kToastSeconds = 3;

std::string PictureText(Engine::Camera* camera, int x, int width, int y, int height) {
    const auto png = AvatarFigureCapture::CaptureScreen(camera, x, width, y, height);
    // A failed capture yields no bytes and therefore an empty text; it does not stop the save.
    return Engine::Base64Encode(png);
}

}  // namespace

void AvatarFigureSaving::Save(IAvatarMyFigureView& view, std::optional<bool> saveAndExit, bool isWholeBody) {
    // This has to stay ahead of the captures: a listener that turns the figure back would
    // otherwise act only after the pictures were taken.
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AvatarEventID::ResetRotation);
    isSaveAndExit = saveAndExit.value_or(false);
    const std::shared_ptr<AvatarInfo> info = m_Model ? m_Model->AvatarInfo() : nullptr;
    if (!info) {
        VadevFramework::UniError::Log("AvatarFigureSaving", "Save", "no figure to save");
        return;
    }
    const int width = view.PanelWidth();
    const int height = view.PanelHeight();
    info->HeadPic = PictureText(view.HeadCam(), kHeadX, width, kHeadY, height);
    // For a panel of 800 x 900 the body rectangle starts at (610, 75) and is 680 wide and 925
    // high, while the head rectangle keeps the full 800 x 900.
    info->BodyPic = PictureText(view.BodyCam(), kBodyX, width - kBodyNarrower, kBodyY, height + kBodyHigher);
    UploadAvatarInfo(AndroidUtils::GetUserToken().value_or(std::string()));
    // The returned camera is not used. The getter is called for the framing it leaves behind,
    // since the last capture has left the body framing whatever the screen was showing.
    if (isWholeBody)
        view.BodyCam();
    else
        view.HeadCam();
}

void AvatarFigureSaving::UploadAvatarInfo(const std::string& token) {
    const std::shared_ptr<AvatarInfo> info = m_Model ? m_Model->AvatarInfo() : nullptr;
    if (!info) return;
    const std::string json = AvatarJson::Write(*info);
    Engine::Debug::Log("AvatarFigureSaving upload figure (" + std::to_string(json.size()) + " bytes)");
    VadevFramework::NetworkModule::QueryAvatarDataTask().PushAvatarData(
        token, json, [this, life = m_Life.Watch()](bool success, std::optional<std::string> text, long) {
            // The raw this in the capture may be used only after this check, because the reply can
            // outlive the screen that asked for it.
            if (!life.expired()) OnUploaded(success, text);
        });
}

void AvatarFigureSaving::OnUploaded(bool success, const std::optional<std::string>& text) {
    if (!success || !text) {
        ShowFailure();
        return;
    }
    auto reply = AvatarJson::Read<AvatarBean>(*text);
    if (!reply) {
        VadevFramework::UniError::Log("AvatarFigureSaving", "OnUploaded", "the reply is no reply envelope");
        ShowFailure();
        return;
    }
    // A failed transfer or an unreadable reply offers a retry above, whereas a readable reply with
    // any code other than "0" is a refusal and shows only the toast.
    if (reply.value().ResultCode != "0") {
        Toast::ShowIconToast(ToastType::error, TDLanguageTable::Get("AvatarTokenEquipFail"), kToastSeconds);
        return;
    }
    if (isSaveAndExit) {
        Dialog::Quit();
        ShowHomeViewLogic::ShowHome();
        return;
    }
    ShowSuccess();
}

void AvatarFigureSaving::ShowFailure() {
    Dialog::Show(
        "", TDLanguageTable::Get("AvatarNatReq"), TDLanguageTable::Get("AvatarNatReset"), TDLanguageTable::Get("NO"),
        false, true, false, false,
        [this, life = m_Life.Watch()] {
            if (life.expired()) return;
            // The token is fetched again for the retry and not kept from the first attempt;
            // without one an empty token is sent.
            UploadAvatarInfo(AndroidUtils::GetUserToken().value_or(std::string()));
            Dialog::Quit();
        },
        [] { Dialog::Quit(); });
}

void AvatarFigureSaving::ShowSuccess() {
    // Both handlers copy the shared pointers they need and do not capture this, so they still work
    // when the dialog outlasts this object. The model needs no test here, because an upload, and
    // so a success reply, happens only with a model present.
    auto yes = [model = m_Model] {
        model->SetIsSaveSucc(true);
        model->SetIsFullBody(true);
        Dialog::Quit();
        AvatarEditorFlow::EnterAlone(static_cast<int>(ViewId::AvatarMyFigureView));
    };
    // Asked once while the dialog is being built, so the cancel button's caption and its action
    // agree even if the answer changes while the dialog is open.
    const bool callingApp = AvatarCallingApp::Exists(m_OpenScene.get());
    auto cancel = [openScene = m_OpenScene, callingApp] {
        if (callingApp) VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AvatarEventID::CloseCamera);
        Dialog::Quit();
        // Without a calling app, cancel just closes the dialog and leaves the user on the figure
        // screen; with one, it goes home first and then opens that app.
        if (!callingApp) return;
        ShowHomeViewLogic::ShowHome();
        AvatarCallingApp::Open(openScene.get());
    };
    Dialog::Show("", TDLanguageTable::Get("AvatarSaveSucc"), TDLanguageTable::Get("YES"),
                 TDLanguageTable::Get(callingApp ? "AvatarBackApp" : "NO"), false, true, false, true, yes, cancel);
}

}  // namespace Nimbo
