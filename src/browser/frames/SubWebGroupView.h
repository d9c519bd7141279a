#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include <glm/vec3.hpp>

#include "browser/frames/ISubWebGroupView.h"
#include "browser/frames/ScaleType.h"
#include "engine/base/LifetimeToken.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"
#include "framework/resources/IResLoader.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverShowHide.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/ParentInfoAttribute.h"
#include "ui/widgets/SpriteTable.h"

namespace Engine {
class Prefab;
}

namespace Nimbo {

// A web window's frame (view 47), from the template "SubWebGroupView" of
// "AssetBundle/subwebgroupview.assetbundle" under the object tagged
// "WindowUI" unless a parent node is set. It owns its window's sub-views
// (navigation bar, favourites page, web page, favourites panel) under its
// "CenterCanvas", and in 3DoF mode a bottom bar (add, move, close) and four
// corner handles, which its presenter wires; the hover show/hide of the
// centre canvas shows both while the ray is on the frame. The frame places
// itself facing the wearer about the vertical axis, fades its centre canvas
// while it moves or scales, and steps its scale between m_MinScalcValue and
// m_MaxScalcValue. It resolves its presenter (ISubWebGroupPresenter) when
// it is made. Creation is synchronous; destroying takes the root object at
// once. Main thread only.
class SubWebGroupView : public ISubWebGroupView,
                        public VadevFramework::IResLoader,
                        public std::enable_shared_from_this<SubWebGroupView> {
public:
    static constexpr float kLift = 814;          // canvas units the root is raised by, times its scale y
    static constexpr float kFadeSeconds = 0.1f;  // every fade of the frame
    static constexpr float kDimmedAlpha = 0.3f;  // the centre canvas while moving or scaling
    static constexpr const char* kSpriteHor = "Scale_Hor";
    static constexpr const char* kSpriteDef = "Scale_Def";
    static constexpr const char* kSmallLabel = "CenterCanvas/TipCanvas/Scale/Small";
    static constexpr const char* kBigLabel = "CenterCanvas/TipCanvas/Scale/Big";
    static constexpr VadevFramework::ParentInfoAttribute kParentInfo{VadevFramework::FindType::FindWithTag, "WindowUI"};

    SubWebGroupView();
    ~SubWebGroupView() override;

    void Create(VadevFramework::Action callback) override;
    void Hide(VadevFramework::Action callback) override;
    void Destroy() override;
    void ChangeViewThreeDofState(bool isChange3Dof) override;
    std::shared_ptr<VadevFramework::IAssetBundleLoader> AssetBundleLoader() const override;
    void SetAssetBundleLoader(std::shared_ptr<VadevFramework::IAssetBundleLoader> loader) override {
        m_AbLoader = std::move(loader);
    }

    void SetMovePos(float x, float y, float z);
    void SetLookAt();
    void SetDefaultScale();
    void SetShowHideEnable(bool active);
    void SetMoveState(bool isMove);
    void SetTouchPadMoveTipState(bool isOn);
    void Set3DofRayMoveTipState(bool isOn);
    // The sub-view goes under the centre canvas, then is created, shown and kept.
    void AddAndShowSubView(std::shared_ptr<VadevFramework::IView> view, VadevFramework::Action callback);
    void SetShowHideActive(bool active);
    void SetMoveDotActive(bool active);

    void SetScaleImage(bool isShow);
    void SetScaleState(bool isScale);
    void SetScaleTipState(bool isOn);
    void SetZoom(const std::string& zoomIn, const std::string& zoomOut);
    void SetScaleMax();
    void SetScaleMin();

    const std::string& ID() const { return id; }
    void SetID(std::string value) { id = std::move(value); }
    bool Created() const { return m_Created; }
    Engine::RectTransform* RootTran() const { return m_Root.Get(); }
    Engine::RectTransform* CenterCanvas() const { return m_CenterCanvas.Get(); }
    Engine::CanvasGroup* CenterCanvasGroup() const { return m_CenterCanvasGroup.Get(); }
    VadevFramework::UIOnHoverShowHide* CanvasShowHide() const { return m_CanvasShowHide.Get(); }
    Engine::CanvasGroup* MoveDot() const { return m_MoveDotCanvasGroup.Get(); }
    Engine::CanvasGroup* TouchPadTip() const { return m_TouchPadTipCanvas.Get(); }
    Engine::CanvasGroup* ThreeDofTip() const { return m_3DOFTipCanvas.Get(); }
    Engine::CanvasGroup* ScaleTip() const { return m_ScaleTipCanvas.Get(); }
    Engine::CanvasGroup* BottomCanvas() const { return m_BottomCanvasGroup.Get(); }
    Engine::CanvasGroup* ScaleCanvas() const { return m_ScaleCanvasGroup.Get(); }
    VadevFramework::UIOnHoverTap* AddBtn() const { return m_AddBtn.Get(); }
    VadevFramework::UIOnHoverTap* MoveBtn() const { return m_MoveBtn.Get(); }
    VadevFramework::UIOnHoverTap* CloseBtn() const { return m_CloseBtn.Get(); }
    Engine::RectTransform* Region() const { return m_Region.Get(); }
    VadevFramework::UIOnHoverEvent* OnHoverEvent() const { return m_OnHoverEvent.Get(); }
    // The handle, its hover event, its picture and its highlight of one corner (None: null).
    VadevFramework::UIOnHoverTap* Corner(ScaleType type) const;
    VadevFramework::UIOnHoverEvent* CornerEvent(ScaleType type) const;
    Engine::Image* CornerImage(ScaleType type) const;
    Engine::CanvasGroup* CornerHover(ScaleType type) const;
    float MaxScalcValue() const { return m_MaxScalcValue; }
    float MinScalcValue() const { return m_MinScalcValue; }

private:
    struct CornerParts {
        Engine::Ref<VadevFramework::UIOnHoverTap> button;
        Engine::Ref<VadevFramework::UIOnHoverEvent> event;
        Engine::Ref<Engine::Image> image;
        Engine::Ref<Engine::CanvasGroup> hover;
    };

    void CreateFromTemplate(const std::string& abPath, const std::shared_ptr<Engine::Prefab>& prefab,
                            const VadevFramework::Action& callback);
    Engine::Transform* FindParentNode() const;
    void FindParts();
    // The component T at `path` under the root, logged once per path when missing.
    template <class T>
    Engine::Ref<T> Part(const std::string& path);
    const CornerParts* CornerOf(ScaleType type) const;
    // Kills `tweener`, then fades `group` to `alpha` and keeps the new fade there.
    static void Fade(std::shared_ptr<Engine::Tween>& tweener, Engine::CanvasGroup* group, float alpha);

    Engine::Ref<Engine::RectTransform> m_Root;
    Engine::Ref<Engine::CanvasGroup> m_RootCanvas;
    Engine::Ref<Engine::RectTransform> m_CenterCanvas;
    Engine::Ref<Engine::CanvasGroup> m_CenterCanvasGroup;
    std::shared_ptr<Engine::Tween> m_TouchPadMoveTipTweener;
    std::shared_ptr<Engine::Tween> m_3DofRayMoveTipTweener;
    std::shared_ptr<Engine::Tween> m_ScaleTipTweener;
    std::shared_ptr<Engine::Tween> m_MoveAlphaTweener;
    std::shared_ptr<Engine::Tween> m_ScaleAlphaTweener;
    Engine::Ref<VadevFramework::UIOnHoverEvent> m_OnHoverEvent;
    bool m_Created = false;
    mutable std::shared_ptr<VadevFramework::IAssetBundleLoader> m_AbLoader;
    std::string id;
    Engine::Ref<VadevFramework::UIOnHoverShowHide> m_CanvasShowHide;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_MoveDotCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_TouchPadTipCanvas;
    Engine::Ref<Engine::CanvasGroup> m_3DOFTipCanvas;
    Engine::Ref<Engine::CanvasGroup> m_ScaleTipCanvas;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_AddBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_MoveBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_CloseBtn;
    Engine::Ref<Engine::RectTransform> m_Region;
    Engine::Ref<Engine::CanvasGroup> m_ScaleCanvasGroup;
    Engine::Ref<VadevFramework::SpriteTable> m_SpriteTable;
    std::shared_ptr<Engine::Sprite> m_SpriteDef;
    std::shared_ptr<Engine::Sprite> m_SpriteHor;
    CornerParts m_RightUp;
    CornerParts m_LeftUp;
    CornerParts m_RightBottom;
    CornerParts m_LeftBottom;
    float m_MaxScalcValue;
    float m_MinScalcValue;
    glm::vec3 m_MaxScalc;
    glm::vec3 m_MinScalc;
    float m_ScalcSpeed;

    std::set<std::string> m_MissingParts;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
