#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/Value.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/RaycastResult.h"
#include "engine/tween/Tween.h"
#include "home/windows/WindowTouch.h"
#include "shell/services/AppOrientation.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Engine {
class Material;
}

namespace Nimbo {

// One mirrored app's window on the pooled object "TempWindow": the raw
// image that shows the app's texture (its material's "_RotationAngle"
// turns the picture), the button bar "BtnRoot" with "BtnBack" and
// "BtnClose", and the finger markers. While enabled it hears the ray's
// hover (once a frame on the same object) and OnReachCeiling: the ray on
// the window with the phone touched becomes a touch of the app through
// WindowMessage (xRatio, yRatio, action, x, y); a white-listed window in
// landscape shows up to three of the phone's fingers instead. The bar shows
// when the pointer reaches the ceiling above the window and hides when the
// pointer leaves it. The markers come from the view's pools
// "Finger_Icon_Small" and "Finger_Icon_Big". Main thread only.
class WindowNode : public Engine::MonoBehaviour {
public:
    using Message = std::function<void(float xRatio, float yRatio, int action, int xPoi, int yPoi)>;

    static constexpr const char* kFingerItemName = "Finger_Icon_Small";
    static constexpr const char* kFingerEffectName = "Finger_Icon_Big";
    static constexpr const char* kRotationAngle = "_RotationAngle";
    static constexpr int kMaxFingers = 3;

    static void RegistComponentType();

    bool IsSingle() const { return m_IsSingle; }
    void SetIsSingle(bool single) { m_IsSingle = single; }
    AppOrientation CurrentOri() const { return m_CurrentOri; }
    // The rotation angle and the window's size for the orientation.
    void SetRawState(AppOrientation ori);
    // Back to the pool's state: no texture, no click listeners, bar hidden,
    // markers returned.
    void Clear();

    Engine::RawImage* Raw();
    VadevFramework::UIOnHoverTap* BtnBack() const { return m_BtnBack.Get(); }
    VadevFramework::UIOnHoverTap* BtnClose() const { return m_BtnClose.Get(); }
    bool IsBtnRootShow() const { return m_IsBtnRootShow; }
    // The markers shown, of m_TouchPointArray.
    int ShownFingers() const;
    const std::vector<Engine::Ref<Engine::GameObject>>& TouchPoints() const { return m_TouchPointArray; }

    Message WindowMessage;

    // The ray's hover notification and the ceiling event (public for the notice's binding).
    void OnPointerHover(const Engine::RaycastResult& hit, Engine::GameObject* hovered);
    void OnReachCeiling(int key, const Engine::ObjectArray& param);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool SingleLandscape() const { return m_IsSingle && m_CurrentOri != AppOrientation::Portrait; }
    WindowTouch::Corners Corners();
    void SendTouch();
    void UpdateFingers();
    void HideFingers(int from);
    void PlayTouchEffect(glm::vec3 point);
    void ShowBtnRoot();
    void HideBtnRoot();

    Engine::Ref<Engine::RectTransform> m_Rect;
    Engine::Ref<Engine::RawImage> m_Raw;
    std::shared_ptr<Engine::Material> m_Mat;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnRoot;
    Engine::Ref<VadevFramework::UIOnHoverEvent> m_BtnRootHover;
    Engine::Ref<Engine::Image> m_BtnRootImage;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnBack;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnClose;
    Engine::Ref<Engine::CanvasGroup> m_BtnBackImage;
    Engine::Ref<Engine::CanvasGroup> m_BtnCloseImage;
    glm::vec2 m_HoverPos{0.0f};
    WindowTouch::Corners m_FourCornersArray{};
    bool m_IsBtnRootShow = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_TouchPointArray;
    int m_CurrentTouchCount = 0;
    std::shared_ptr<Engine::Tween> m_Tweener;
    bool m_IsSingle = false;
    AppOrientation m_CurrentOri = AppOrientation::Portrait;
};

}  // namespace Nimbo
