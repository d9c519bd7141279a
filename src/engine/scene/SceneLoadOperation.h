#pragma once

#include "engine/routines/AsyncOperation.h"

namespace Engine {

// A scene load over several frames (SceneManager::LoadSceneAsync). Its
// progress climbs to 0.9 while the scene loads; the scene is then activated
// (opened, its objects made) as soon as allowSceneActivation is true, after
// which the operation is done. With allowSceneActivation false the operation
// holds at 0.9 and not done. Main thread only.
class SceneLoadOperation final : public AsyncOperation {
public:
    bool allowSceneActivation() const { return m_AllowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }

private:
    friend class SceneManager;
    void Report(float progress) { SetProgress(progress); }
    void Finish() { Complete(); }

    bool m_AllowSceneActivation = true;
};

}  // namespace Engine
