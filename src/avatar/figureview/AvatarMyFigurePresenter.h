#pragma once

#include <memory>

#include "avatar/figureview/IAvatarMyFigureView.h"
#include "avatar/saving/AvatarFigureSaving.h"
#include "engine/base/Value.h"
#include "framework/core/IAutoBuild.h"
#include "framework/events/EventRegisterHelper.h"
#include "shell/message/IOpenSceneModel.h"
#include "shell/services/IAvatarModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The figure screen (view 56). Shown afresh (not resuming after the home
// key) it rebuilds the figure from the figure record unless that is known
// to be shown already, switches the picture on, frames the whole body and
// shows its title, zoom and edit buttons when it stands alone; standing
// alone it also starts the microphone's lip sync (asking for the
// permission first when it is missing). It frames the head or the body on
// HalfBody and WholeBody, turns the figure with the touch pad's swipes
// while the ray is over its drag area (one finger with the space ray, else
// two), saves on AvatarSave, and switches the picture off on CloseCamera.
// The home key (heard from the first show on; it counts while shown and in
// the frame the view was hidden, as the shell's home handling runs first)
// forgets the calling app and marks the editing group for resuming when
// the editing frame is up. Hidden: every listener and handler
// is removed, the lip sync stops and IsEdit is cleared. Main thread only.
class AvatarMyFigurePresenter : public VadevFramework::PresenterBase<IAvatarMyFigureView>,
                                public IAvatarMyFigurePresenter {
public:
    static constexpr const char* kAudioPermission = "AUDIO_RECORD";
    // The female body's blend shape: the first of these the body has (the
    // sample figure names it as the rig does).
    static constexpr const char* kGirlShapes[] = {"shape.shape_girl_Body", "BS_Girl.Body"};
    static constexpr float kTurnSeconds = 0.1f;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void SetAvatarRender(Engine::SkinnedMeshRenderer* body, Engine::SkinnedMeshRenderer* teeth,
                         Engine::SkinnedMeshRenderer* tongue) override;
    void SetCurAvatar(Engine::GameObject* avatar) override;
    void SetCurAvatarModel(Engine::GameObject* avatar) override;
    void SetAvatarModel(const std::string& name, Engine::GameObject* holder) override;

    void OnBtnEdit();
    void OnBtnEnlarge();
    void OnBtnNarrow();
    void OnBackBtnDown();
    bool IsWholeBody() const { return isWholeBody; }

    std::shared_ptr<IAvatarModel> AvatarModel;
    std::shared_ptr<IOpenSceneModel> OpenSceneModel;

private:
    void ApplyFigure();
    void StartLipSync();
    void OnDragEnter();
    void OnDragExit();
    // Adds the turning handler to the gesture of the ray mode, or takes it from both.
    void RegisterTurning(bool registered);
    void OnSwipeTurn();

    void OnAvatarSave(int, const Engine::ObjectArray& param);
    void OnHalfBody(int, const Engine::ObjectArray&);
    void OnWholeBody(int, const Engine::ObjectArray&);
    void OnResetRotation(int, const Engine::ObjectArray&);
    void OnCloseCamera(int, const Engine::ObjectArray&);
    void OnHttpTextureError(int, const Engine::ObjectArray&);
    void OnHomeBtnDown(int, const Engine::ObjectArray&);
    void OnChange3Dof(int, const Engine::ObjectArray&);
    void OnRequestPermissionResult(int, const Engine::ObjectArray& param);

    bool m_HomeListened = false;
    bool m_Shown = false;
    int m_HiddenFrame = -1;
    bool isOnHover = false;
    bool isWholeBody = false;
    std::unique_ptr<AvatarFigureSaving> m_Saving;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
