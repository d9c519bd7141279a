/*
 * Places an icon frame over a tile and animates it with three parallel tweens. SetIconOriState
 * sets the start that SetTweener then reads, so it has to run first. The move tween's completion
 * reports the end position and hides the icon; ResetTweener stops a flight without that report.
 */
#include "home/windows/TempIconView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

constexpr const char* kTempIconRoot = "PnlMain/AppRoot";
constexpr const char* kTempIconImage = "PnlMain/AppRoot/OpenAppIcon";
constexpr const char* kTempIconShader = "Nimbo/AppIcon";

}  // namespace

const std::vector<std::string>& TempIconView::TemplatePaths() {
    static const std::vector<std::string> paths{kTempIconRoot, kTempIconImage};
    return paths;
}

void TempIconView::OnCreate() {
    m_AppRoot = FindPart<Engine::CanvasGroup>(kTempIconRoot);
    m_AppIcon = FindPart<Engine::Image>(kTempIconImage);
    // A material of its own keeps the shape values set later from reaching other icons.
    m_Mat = std::make_shared<Engine::Material>(kTempIconShader);
    if (m_AppIcon) m_AppIcon->SetMaterial(m_Mat);
}

void TempIconView::SetIconOriState(std::shared_ptr<Engine::Sprite> sprite, glm::vec3 oriPos, glm::vec2 size,
                                   float radiusbuce, float widthDevideHeight) {
    if (m_AppIcon) m_AppIcon->SetSprite(std::move(sprite));
    if (Engine::CanvasGroup* frame = m_AppRoot.Get()) {
        Engine::Transform* moving = frame->transform();
        moving->SetPosition(oriPos);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(moving)) rect->SetSizeDelta(size);
        // A finished flight leaves the frame at scale 1.5 and alpha 0, so both are restored for
        // the next one.
        moving->SetLocalScale(glm::vec3(1));
        frame->SetAlpha(1);
    }
    m_Mat->SetFloat("_RADIUSBUCE", radiusbuce);
    m_Mat->SetFloat("_WidthDevideHeight", widthDevideHeight);
    if (m_AppIcon) {
        m_AppIcon->SetMaterialDirty();
        m_AppIcon->SetVerticesDirty();  // the icon stretches over the resized frame
    }
    VadevFramework::CanvasGroupExtends::SetActive(m_AppRoot.Get(), true);
}

void TempIconView::SetTweener(EndCallback callback) {
    ResetTweener();
    Engine::CanvasGroup* frame = m_AppRoot.Get();
    // Without a frame or root no flight starts and the callback is not called.
    if (!frame || !Root()) return;
    Engine::Transform* moving = frame->transform();
    const glm::vec3 from = moving->position();
    const glm::vec3 root = Root()->position();
    // A third of the way in x and y, with z kept: from (3, 0, 2) with the root at (0, 6, 5) the
    // end is (2, 2, 2).
    const glm::vec3 end(from.x + (root.x - from.x) / 3, from.y + (root.y - from.y) / 3, from.z);
    auto scale = Engine::Tweens::Scale(moving, kFlightScale, kFlightSeconds);
    auto fade = Engine::Tweens::Fade(frame, 0, kFlightSeconds);
    auto move =
        Engine::Tweens::To<glm::vec3>([moving] { return moving->position(); },
                                      [moving](glm::vec3 at) { moving->SetPosition(at); }, end, kFlightSeconds, moving);
    for (const auto& tween : {scale, fade, move}) {
        tween->SetEase(Engine::Ease::OutSine);
        m_AnimList.push_back(tween);
    }
    move->OnComplete([this, life = LifeToken(), callback = std::move(callback), end] {
        if (life.expired()) return;
        if (callback) callback(end);
        // The callback may have destroyed the view, so the token is tested again before the icon
        // is hidden.
        if (!life.expired()) SetIconActive(false);
    });
}

void TempIconView::SetIconActive(bool active) {
    VadevFramework::CanvasGroupExtends::SetActive(m_AppRoot.Get(), active);
}

void TempIconView::ResetTweener() {
    // Killing with false skips completion, so the callback of a stopped flight does not run.
    for (auto tween = m_AnimList.rbegin(); tween != m_AnimList.rend(); ++tween) (*tween)->Kill(false);
    m_AnimList.clear();
}

}  // namespace Nimbo
