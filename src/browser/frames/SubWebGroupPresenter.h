#pragma once

#include <array>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "browser/frames/ISubWebGroupView.h"
#include "browser/frames/ScaleType.h"
#include "browser/web/IWebBrowserListModel.h"
#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "engine/core/Object.h"
#include "framework/core/IAutoBuild.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "ui/input/TouchEventController.h"

namespace Nimbo {

class SubWebGroupView;

// The behaviour of one web window frame: it takes the list's last window
// when shown and hosts that window's navigation bar (view 18) and
// favourites page (view 14) at once, its web page (view 19) from the first
// OpenWebBrowser and its favourites panel (view 22) from the first
// OpenNavFav, each resolved anew (a view the container lacks is logged by
// it and left out). It answers only the sub-view events naming its window.
// It places the frame fixed in front of the wearer, or in 3DoF mode makes
// it follow the ray (a new frame, or the move button) at a distance that
// the touch pad pushes and pulls between 20 and 300; it scales the frame by
// its corner handles (SubWebGroupPresenterScale.cpp), closes it with its
// window, and leaves 3DoF mode by closing a window that is not current.
// The gesture handlers it adds to the touch pad's notices are removed when
// the frame hides or is destroyed, whatever runs then. Main thread only.
class SubWebGroupPresenter : public ISubWebGroupPresenter, public VadevFramework::IAutoBuild {
public:
    static constexpr float kNewFrameDistance = 120;
    static constexpr float kFixedDistance = 71;
    static constexpr float kFixedHeight = -19.5f;
    static constexpr float kMinDistance = 20;
    static constexpr float kMaxDistance = 300;
    static constexpr float kPushThreshold = 0.02f;    // vertical finger movement per frame that counts
    static constexpr float kScaleStartRadius = 3.0f;  // space ray: how far the ray must be from the start

    SubWebGroupPresenter() = default;
    ~SubWebGroupPresenter() override;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;

    void Close3Dof() override;
    VadevFramework::IView* View() const override { return m_BaseView; }
    void SetView(VadevFramework::IView* view) override { m_BaseView = view; }
    void Install() override {}
    void Uninstall() override {}
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnShowCompleted() override;
    void OnHideStart() override;
    void OnHideCompleted() override {}
    void OnDestroy() override;
    void OnFocus() override {}
    void OnUnFocus() override {}

    // Bus events.
    void OpenWebBrowser(int key, const Engine::ObjectArray& param);
    void CloseWebBrowser(int key, const Engine::ObjectArray& param);
    void OpenNavFav(int key, const Engine::ObjectArray& param);
    void OpenFav(int key, const Engine::ObjectArray& param);
    void ThreeDofResetPos(int key, const Engine::ObjectArray& param);
    void OnLaterUpdate(int key, const Engine::ObjectArray& param);

    // Moving.
    void MoveBtnClick();
    void MoveBtnTouchStart();
    void OnTouchDown();
    void OnTouchDownTwoFingers();
    void OnMoveSimpleTap();
    void OnMoveTouchUp();
    void SetViewDistance();
    void SetSubViewPos();
    void CloseBtnClick();
    void AddBtnClick();
    void OnCenterEnter();

    // Scaling.
    void OnWebScale(ScaleType type);
    void OnWebScaleTouchStart(ScaleType type);
    void WebScale(ScaleType type);
    void CaluCorners();
    bool IsRayVisableInWeb() const;
    void SetSubViewScale();
    void OnScale();
    void OnScaleSimpleTap();
    void OnScaleTouchUp();
    void CancleScale();
    void OnHover(bool isHover, ScaleType type);
    void ShowScaleTip();

    SubWebGroupView* Frame() const { return m_View; }
    const std::shared_ptr<IWebBrowserModel>& Model() const { return m_Model; }
    const std::shared_ptr<VadevFramework::IView>& NavView() const { return browserNavView; }
    const std::shared_ptr<VadevFramework::IView>& FavoritesView() const { return browserFavoritesView; }
    const std::shared_ptr<VadevFramework::IView>& WebView() const { return webBrowserView; }
    const std::shared_ptr<VadevFramework::IView>& NavFavView() const { return browserNavFavView; }
    float Distance() const { return m_Distance; }
    bool IsMove() const { return m_IsMove; }
    bool IsScalc() const { return m_IsScalc; }
    ScaleType CurScaleType() const { return m_CurScaleType; }

private:
    void SetInitView();
    void OnCreateFollow();
    void PlaceFixed();
    void WireControls();
    void RegisterFingerEvent();
    void UnRegisterFingerEvent();
    void RegisterViewFollow();
    void UnRegisterViewFollow();
    void ShowMoveTip();
    void EndMove();
    // The move and scale handlers off the touch pad's notices, without any other effect.
    void DetachGestureHandlers();
    VadevFramework::TouchEventController& Touch();
    // The window id of a sub-view event, when it names this frame's window.
    bool NamesMyWindow(const Engine::ObjectArray& param, std::size_t needed) const;
    // Resolves a hosted view by id; the container logs one it lacks.
    static std::shared_ptr<VadevFramework::IView> ResolveSubView(int viewId);
    // The ray's point on the frame's plane.
    glm::vec3 RayPointOnPlane() const;
    static void SetRayCasting(bool active);

    VadevFramework::IView* m_BaseView = nullptr;
    SubWebGroupView* m_View = nullptr;
    std::shared_ptr<IWebBrowserListModel> listModel;
    std::shared_ptr<IWebBrowserModel> m_Model;
    std::shared_ptr<VadevFramework::IView> browserNavView;
    std::shared_ptr<VadevFramework::IView> browserFavoritesView;
    std::shared_ptr<VadevFramework::IView> webBrowserView;
    std::shared_ptr<VadevFramework::IView> browserNavFavView;
    float m_Distance = 0;
    bool m_IsMove = false;
    bool m_IsScalc = false;
    ScaleType m_CurScaleType = ScaleType::None;
    glm::vec3 startPoint{0.0f};
    glm::vec3 curPoint{0.0f};
    std::array<glm::vec3, 4> m_FourCornersArray{};
    float m_LeftX = 0;
    float m_RightX = 0;
    float m_LowerY = 0;
    float m_UpperY = 0;
    glm::vec2 deltaPosition{0.0f};
    glm::vec2 deltaPositionDir{0.0f};

    Engine::Ref<VadevFramework::TouchEventController> m_Touch;
    Engine::LifetimeToken m_Life;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
