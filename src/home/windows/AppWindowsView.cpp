/*
 * Takes each window from the pool, wires it to the presenter, flies it in, moves it into the row
 * and at last returns it to the pool. SetNodeTweener does the first three steps in one call; the
 * move into the row comes later, when the scale tween completes. The node list records which
 * windows are in use, and both that late step and RecycleWindow consult it before they act. The
 * tap, message and completion callbacks carry a life token, which they test before they touch the
 * view's members.
 */
#include "home/windows/AppWindowsView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Prefab.h"
#include "engine/tween/Tweens.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResManager.h"

namespace Nimbo {
namespace {

using VadevFramework::GameObjectPoolMgr;

constexpr const char* kWindowsRoot = "PnlMain/WindowsRoot";
constexpr const char* kTempWindow = "PnlMain/WindowsRoot/TempWindow";

constexpr int kWindowCount = 3;
constexpr int kSmallFingersMax = 3, kSmallFingersInit = 2;
constexpr int kBigFingersMax = 40, kBigFingersInit = 5;
constexpr float kFlightSeconds = 0.3f;
constexpr float kFlightStartScale = 0.15f;

}  // namespace

const std::vector<std::string>& AppWindowsView::TemplatePaths() {
    static const std::vector<std::string> paths{kWindowsRoot, kTempWindow, std::string(kTempWindow) + "/BtnRoot",
                                                std::string(kTempWindow) + "/BtnRoot/BtnBack",
                                                std::string(kTempWindow) + "/BtnRoot/BtnClose"};
    return paths;
}

void AppWindowsView::OnCreate() {
    m_TempWindow = FindPart<Engine::GameObject>(kTempWindow);
    m_WindowRoot = FindPart<Engine::CanvasGroup>(kWindowsRoot);
    m_HorLayout = FindPart<WindowRow>(kWindowsRoot);
    // The row layout is optional and is tested wherever it is used. The other two parts are
    // required, and their lack stops creation before a pool is made.
    if (!m_TempWindow || !m_WindowRoot)
        throw std::runtime_error("AppWindowsView.OnCreate: the template lacks its windows");
    // The template itself stays hidden; SetNodeTweener switches on each window it takes from the
    // pool.
    m_TempWindow->SetActive(false);
    auto& pools = GameObjectPoolMgr::Instance();
    m_Pool = pools.CreatePool(kTempWindowPool, m_TempWindow.Get(), kWindowCount, kWindowCount, nullptr);
    auto& resources = VadevFramework::ResManager::Instance();
    auto small = resources.GetAssetRelative<Engine::Prefab>(m_ABPath, m_FingerItemName);
    auto big = resources.GetAssetRelative<Engine::Prefab>(m_ABPath, m_FingerEffectName);
    if (!small || !big) throw std::runtime_error("AppWindowsView.OnCreate: the bundle lacks the finger markers");
    pools.AddPool(m_FingerItemName, small, kSmallFingersMax, kSmallFingersInit);
    pools.AddPool(m_FingerEffectName, big, kBigFingersMax, kBigFingersInit);
}

void AppWindowsView::OnDestroy() {
    Reset();
    // RecycleWindow erases from m_NodeList, so the loop walks a copy. The pool is released
    // afterwards because it must still be there to take the windows back.
    for (WindowNode* node : std::vector<WindowNode*>(m_NodeList)) RecycleWindow(node);
    m_Pool.reset();
    GameObjectPoolMgr::Instance().RemovePool(m_FingerItemName, false);
    GameObjectPoolMgr::Instance().RemovePool(m_FingerEffectName, false);
}

bool AppWindowsView::Holds(const WindowNode* node) const {
    return std::find(m_NodeList.begin(), m_NodeList.end(), node) != m_NodeList.end();
}

WindowNode* AppWindowsView::SetNodeTweener(glm::vec3 oriPos) {
    Engine::GameObject* window = m_Pool ? m_Pool->Allocate() : nullptr;
    WindowNode* node = window ? window->GetComponent<WindowNode>() : nullptr;
    if (!node) throw std::runtime_error("AppWindowsView.SetNodeTweener: no window left in the pool");
    // During the flight the window hangs under the view's root, not in the row, which it joins
    // when the scale tween completes.
    window->transform()->SetParent(Root(), false);
    window->SetActive(true);
    m_CurrentNode = node;
    m_NodeList.push_back(node);
    WireWindow(node);
    StartFlight(node, oriPos);
    return node;
}

void AppWindowsView::WireWindow(WindowNode* node) {
    // Both buttons share this handler; each supplies just the call, with its own node bound in.
    // The token is tested before m_Presenter because reading a member of a destroyed view would be
    // invalid.
    auto presenterCall = [this, life = LifeToken()](auto call) {
        return [this, life, call] {
            if (!life.expired() && m_Presenter) call(*m_Presenter);
        };
    };
    if (auto* back = node->BtnBack())
        back->SetTapEvent(presenterCall([node](IAppWindowsPresenter& p) { p.OnBackBtnClick(node); }));
    if (auto* close = node->BtnClose())
        close->SetTapEvent(presenterCall([node](IAppWindowsPresenter& p) { p.OnCloseBtnClick(node); }));
    node->WindowMessage = [this, node, life = LifeToken()](float xRatio, float yRatio, int action, int x, int y) {
        if (!life.expired() && m_Presenter) m_Presenter->SendWindowMessage(node, xRatio, yRatio, action, x, y);
    };
}

void AppWindowsView::StartFlight(WindowNode* node, glm::vec3 oriPos) {
    Engine::Transform* place = node->transform();
    place->SetPosition(oriPos);
    place->SetLocalScale(glm::vec3(kFlightStartScale));
    Engine::RawImage* raw = node->Raw();
    if (raw) raw->SetColor(raw->color().WithAlpha(0));
    const glm::vec3 target = Root()->position();
    std::vector<std::shared_ptr<Engine::Tween>> flight;
    // A window without a raw image flies without the fade; its move and scale do not depend on it.
    if (raw) flight.push_back(Engine::Tweens::Fade(raw, 1, kFlightSeconds));
    flight.push_back(Engine::Tweens::To<glm::vec3>([place] { return place->position(); },
                                                   [place](glm::vec3 at) { place->SetPosition(at); }, target,
                                                   kFlightSeconds, node->gameObject()));
    auto scale = Engine::Tweens::Scale(place, 1.0f, kFlightSeconds);
    // The joining step hangs on the scale tween because, unlike the fade, that tween is made for
    // every window.
    scale->OnComplete([this, node, life = LifeToken()] {
        // A window recycled during its flight stays in the pool.
        if (life.expired() || !Holds(node) || !m_WindowRoot) return;
        node->transform()->SetParent(m_WindowRoot->transform(), false);
        if (m_HorLayout) m_HorLayout->Arrange();
    });
    flight.push_back(scale);
    for (auto& tween : flight) {
        // Halfway, at 0.15 s, out-sine has covered about 0.707 of the way, so the scale is 0.15 +
        // 0.85 x 0.707, about 0.75.
        tween->SetEase(Engine::Ease::OutSine);
        m_AnimList.push_back(std::move(tween));
    }
}

void AppWindowsView::RecycleWindow(WindowNode* node) {
    // A null node, or one already recycled, is ignored, so a second call does not hand the same
    // window to the pool again.
    if (!node || !Holds(node)) return;
    std::erase(m_NodeList, node);
    if (m_CurrentNode == node) m_CurrentNode = nullptr;
    node->Clear();
    if (m_Pool) m_Pool->Recycle(node->gameObject());
}

void AppWindowsView::SetAlpha(float value) {
    if (m_WindowRoot) m_WindowRoot->SetAlpha(value);
}

float AppWindowsView::Alpha() const { return m_WindowRoot ? m_WindowRoot->alpha() : 0; }

void AppWindowsView::Reset() {
    // The newest tweens are killed first. The windows stay in m_NodeList until RecycleWindow takes
    // them out.
    for (auto tween = m_AnimList.rbegin(); tween != m_AnimList.rend(); ++tween)
        if (*tween) (*tween)->Kill();
    m_AnimList.clear();
    m_CurrentNode = nullptr;
}

}  // namespace Nimbo
