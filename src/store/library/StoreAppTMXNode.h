#pragma once

#include <memory>
#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/routines/Coroutine.h"
#include "shell/apps/AppModel.h"
#include "shell/cloud/AppInfoData.h"
#include "shell/download/DownloadFile.h"
#include "store/flow/IStoreAppFlowHolder.h"
#include "store/flow/StoreAppFlow.h"
#include "store/library/TileIcon.h"
#include "ui/hover/TileLongPress.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// The app library grid's tile of one store package: an installed XR app
// (its installed-app record), a store app being downloaded or waiting to be
// installed (its cloud record), or both while an update is fetched. It runs
// the library's variant of the store app flow (StoreAppFlow with
// StoreAppFlowVariant::LibraryTile), which keeps the binding; the tile only
// draws: the name or status text, the icon (dimmed while the app is
// fetched), and over it a circular fill of the part still to load (running
// or paused look and the pause badge), read once a frame while a download
// shows (hiding the grid keeps its tiles active). A tap pauses, resumes,
// installs or opens; a long press on a pending download offers the delete
// button (hide event ViewEventID::HideAppDeleteBtn), which cancels it.
//
// Template children: "Icon", "Text", "Icon/SliderBG" (canvas group),
// "Icon/SliderBG/SliderFG" and "Icon/SliderBG/SliderPauseFG" (filled
// images with canvas groups), "Icon/SliderBG/Pause" (canvas group), the tap
// button on the tile, the optional "DeleteBtnBG". Pooled by the grid.
// Main thread only.
class StoreAppTMXNode : public Engine::MonoBehaviour,
                        public IStoreAppFlowHolder,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler {
public:
    using AppInfoData = VadevFramework::NetworkModule::AppInfoData;

    StoreAppTMXNode();
    ~StoreAppTMXNode() override;

    void SetData(std::shared_ptr<AppModel> model);
    // Ignored once the tile has a cloud record.
    void SetData(std::shared_ptr<AppInfoData> record);
    void OnBtnClick();
    void Delete();
    // After the tile's pending download was cancelled or deleted.
    void DeleteRefreshUI();
    // Before the grid gives the tile back to its pool.
    void Recycle();

    const std::shared_ptr<AppModel>& appModel() const;
    const std::shared_ptr<AppInfoData>& appInfoData() const;
    const std::string& localPath() const;
    const std::shared_ptr<DownloadFile>& downloader() const;
    // The package the tile stands for: the cloud record's, else the app record's; empty when unbound.
    std::string PackageName() const;
    VadevFramework::TileLongPress& LongPress() { return m_LongPress; }
    StoreAppFlow& Flow() { return *m_Flow; }
    const std::string& Text() const;
    bool OverlayShown() const;
    bool PauseShown() const;
    float IconAlpha() const;

    // What the flow draws through.
    void ShowText(const std::string& text) override;
    void ShowProgress(float progress) override;
    void ShowState(StoreAppState state) override;
    void OnDownloadComplete() override;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    static void RegistComponentType();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindTap();
    void StartProgressRoutine();
    void StopProgressRoutine();
    Engine::Routine ProgressRoutine();
    // The running or the paused look, by the download's state.
    void ShowLook(DownloadFile::StateType state);
    void SetFill(float amount);
    void HideOverlay();
    bool CanDelete() const;

    std::unique_ptr<StoreAppFlow> m_Flow;
    TileIcon m_Icon;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::CanvasGroup> m_SliderBG;
    Engine::Ref<Engine::Image> m_SliderFG;
    Engine::Ref<Engine::CanvasGroup> m_SliderFGGroup;
    Engine::Ref<Engine::Image> m_SliderPauseFG;
    Engine::Ref<Engine::CanvasGroup> m_SliderPauseFGGroup;
    Engine::Ref<Engine::CanvasGroup> m_Pause;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Btn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_DeleteBtn;
    VadevFramework::TileLongPress m_LongPress;
    Engine::Coroutine m_ProgressRoutine;
};

}  // namespace Nimbo
