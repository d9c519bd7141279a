#pragma once

#include <memory>
#include <optional>
#include <string>

#include "avatar/entry/IAvatarLoadingView.h"
#include "avatar/records/AvatarRecords.h"
#include "engine/base/LifetimeToken.h"
#include "engine/core/Object.h"
#include "framework/core/IAutoBuild.h"
#include "shell/services/IAvatarModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The avatar loading screen (view 58). Each showing asks the cloud for the
// catalogue and the wearer's figure with the account token, indexes the
// reply in the avatar model, keeps it as "resource.txt" in the data folder,
// downloads the catalogue's bundles with the bar showing the progress and
// then opens the figure (a saved one) or the sex choice.
//
// Failures go home with an error toast: no reply ("AvatarNatReqFail"), a
// refused token ("AvatarTokenLoadFail"), a reply that is no sound catalogue
// or names no bundle ("AvatarNatReqFail"). The home and back keys leave:
// the downloads stop, ResetRecord is sent and a later completion is
// ignored. Replies and download reports of an earlier showing are dropped.
// Main thread only.
class AvatarLoadingPresenter : public VadevFramework::PresenterBase<IAvatarLoadingView>,
                               public IAvatarLoadingPresenter {
public:
    static constexpr const char* kResourceFile = "resource.txt";
    static constexpr float kToastSeconds = 3;

    // The bar's text: "AvatarLoadingText" and the share in percent with two
    // decimals ("Loading 50.00%").
    static std::string ProgressText(float progress);

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;

    void SetMaterial(std::shared_ptr<Engine::Material> boy, std::shared_ptr<Engine::Material> girl) override;
    void SetDefTexture(std::shared_ptr<Engine::Texture2D> texture) override;

    void OnBackBtnDown();
    void OnHomeBtnDown(int key, const Engine::ObjectArray& param);

    std::shared_ptr<IAvatarModel> AvatarModel;

private:
    void OnAvatarData(bool success, const std::optional<std::string>& text);
    void ParseAvatarInfoFromResource(const AvatarBean& bean);
    void InitAssetBundleRes(const AvatarBean& bean);
    void ShowProgress(float progress);
    void OnLoadFinished();
    void Leave();
    // Loading ends: home with the error toast of `toastKey`.
    void Fail(const char* toastKey);
    static void GoHomeWith(const char* toastKey);
    // Whether work of `showing` still belongs to the screen.
    bool Current(int showing) const { return showing == m_Showing && !isCanBack; }

    IAvatarModel::Refs boyRefs;
    IAvatarModel::Refs girlRefs;
    std::string token;
    bool isCanBack = false;
    bool m_Loading = false;  // from the showing until the editor opens or loading ends
    int m_Showing = 0;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
