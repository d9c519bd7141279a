#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "browser/web/IWebBrowserModel.h"
#include "engine/base/Value.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/RaycastResult.h"

namespace Nimbo {

// The page surface on the web view's picture element: while a page is open
// it puts the model's latest picture on the element every frame (the
// template's picture when there is none), turns the ray's hits on the
// element into page fractions (0 at the top-left corner, 1 at the
// bottom-right one) and sends the phone's touches there as TouchEvent and
// the select key's taps as clickEvent; it passes the application's pause
// and resume on, and the back key while its window is current. A failing
// bridge call is logged here, so the frame, the ray's hover and the key
// events go on. Main thread only.
class WebBrowserNode : public Engine::MonoBehaviour,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
public:
    using Corners = std::array<glm::vec3, 4>;
    // The action code of a one-finger move while the space ray is off.
    static constexpr int kMoveOneFinger = 10000;

    static void RegistComponentType();

    // Where `hover` (world x, y) lies on the rectangle of `corners`
    // (bottom-left, top-left, top-right, bottom-right).
    static glm::vec2 SpacePercent(glm::vec2 hover, const Corners& corners);
    // The touch's phase, but a move with fewer than two fingers and the space ray off is kMoveOneFinger.
    static int Action(int phase, int touchCount, bool spaceRay);

    bool IsOpenWindow = false;
    const std::shared_ptr<IWebBrowserModel>& Model() const { return m_Model; }
    Engine::RawImage* Raw() const { return m_Raw.Get(); }
    glm::vec2 HoverPos() const { return m_HoverPos; }

    void UpdateTexture();
    void OpenWindow(const std::shared_ptr<IWebBrowserModel>& model);
    void CloseWindow();
    void RegisterBack();
    void UnRegisterBack();
    void OnBackBtnDown();
    glm::vec2 GetSpacePercent();
    void CaluCorners();

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnSimpleTap(int key, const Engine::ObjectArray& param);
    void OnPointerHover(const Engine::RaycastResult& hit, Engine::GameObject* hovered);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

private:
    void OnPointerStay();
    // Runs a call into the page, logging its failure under `where`.
    void Guarded(const char* where, const std::function<void()>& call);

    Engine::Ref<Engine::RectTransform> m_Rect;
    Engine::Ref<Engine::RawImage> m_Raw;
    glm::vec2 m_HoverPos{0.0f};
    Corners m_FourCornersArray{};
    std::shared_ptr<IWebBrowserModel> m_Model;
    std::shared_ptr<Engine::Asset> m_DefaultTexture;
};

}  // namespace Nimbo
