/*
 * Keeps the list of running tweens and steps it once per frame. Update moves each tween's clock
 * and calls Finish on those that reach their end; Kill ends tweens by id but leaves their entries
 * in the list until the sweep that closes Update. Callbacks can run in the middle of either loop,
 * so each holds its own shared_ptr to the current tween.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!m_Runner) {
        GameObject* host = GameObject::Create("TweenManager");
        Object::DontDestroyOnLoad(host);
        m_Runner = Ref<TweenRunner>(host->AddComponent<TweenRunner>());
    }
    m_Tweens.push_back(std::move(tween));
}

int TweenManager::Kill(std::string_view id, bool complete) {
    int killed = 0;
    // By index: a completion may add tweens.
    for (size_t i = 0; i < m_Tweens.size(); ++i) {
        std::shared_ptr<Tween> tween = m_Tweens[i];
        if (!tween->IsActive() || tween->IsNested() || tween->id() != id) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveCount() const {
    // Counted by state, since ended and nested tweens stay listed until the next sweep.
    return static_cast<int>(std::count_if(m_Tweens.begin(), m_Tweens.end(),
                                          [](const auto& tween) { return tween->IsActive() && !tween->IsNested(); }));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    int frame = Time::frameCount();
    // Tweens made during this pass are appended past `count` and wait for the next frame.
    size_t count = m_Tweens.size();
    // The second bound matters when a callback leads to Clear, which empties the list during the
    // pass.
    for (size_t i = 0; i < count && i < m_Tweens.size(); ++i) {
        std::shared_ptr<Tween> tween = m_Tweens[i];  // a callback may add tweens and move the list
        if (!tween->IsActive() || tween->IsNested() || tween->m_CreatedFrame >= frame) continue;
        if (!tween->TargetAlive()) {
            tween->Deactivate();
            continue;
        }
        float step = tween->ignoreTimeScale() ? unscaledDeltaTime : deltaTime;
        if (tween->MoveTo(tween->Elapsed() + step)) tween->Finish();
    }
    // Nested tweens leave the list here; their sequence holds them and moves them.
    std::erase_if(m_Tweens, [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
}

void TweenManager::Clear() {
    std::vector<std::shared_ptr<Tween>> dropped;
    // Emptied before the loop, so the tweens being dropped are no longer listed while they
    // deactivate.
    dropped.swap(m_Tweens);
    for (const auto& tween : dropped) tween->Deactivate();
    m_DefaultEase = Ease::Linear;
}

}  // namespace Engine
