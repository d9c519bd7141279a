#pragma once

#include <memory>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "media/files/IFileManagerModel.h"
#include "media/photos/IPhotoModel.h"
#include "media/photos/IPhotoView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The photo viewer's logic (view 23): shows the picture at the photo
// model's Index of the shared file list on the flat screen (sized to its
// proportions) or a sphere, restores and saves its layout and shape, steps
// to the nearest picture before or after by the arrows, the swipes and the
// voice words (the current one again at the ends), preloads the next two
// and enables only the arrows that lead somewhere. The sphere shapes turn
// 3DoF on while they show unless it was on at entry. A picture whose file
// is gone leaves the screen as it was. Listeners (swipes, back key, bus
// events, voice words) are held while shown. Main thread only.
class PhotoPresenter : public VadevFramework::PresenterBase<IPhotoView>, public IPhotoPresenter {
public:
    static constexpr const char* kPageUpKey = "PageUpVoice";
    static constexpr const char* kPageDownKey = "PageDownVoice";

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;

    void Change3DType(Movie3DType type) override;
    void ChangeScreenType(MovieScreenType type) override;
    void ShowSettingPanel(bool show) override;
    void ShowBefore() override;
    void ShowNext() override;

    void RequestSetting();
    void OnBackBtnDown();
    void OnHomeDown(int key, const Engine::ObjectArray& param);
    void OnSpaceMode(int key, const Engine::ObjectArray& param);
    void OnSimpleTap();

    float AspectRatio() const { return m_AspectRatio; }

private:
    void LoadPhoto(bool success);
    void FreeMode(bool active);
    void FreeModeExit();
    void BindSwipes(bool oneFinger);
    void UnbindSwipes();
    void SetVoiceWords(bool on);
    void SetHoverTapListening(bool listen);

    std::shared_ptr<IFileManagerModel> m_FileModel;
    std::shared_ptr<IPhotoModel> m_PhotoModel;
    float m_AspectRatio = 16.0f / 9.0f;
    bool isSpaceMode = false;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
