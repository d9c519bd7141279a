#pragma once

#include <memory>
#include <string>

#include "engine/base/Value.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "framework/core/Singleton.h"
#include "framework/events/EventRegisterHelper.h"

namespace VadevFramework {
class UIOnHoverTap;
}

namespace Nimbo {

class Record;

// Owns the screen recording's flow: Use checks the storage, deletes the
// recorder's leftovers and starts the 3-2-1 countdown on the recording panel
// (created on the first recording under the "ScreenUI" node), after which
// the panel's Record driver records; the panel shows the elapsed time, a
// blinking indicator and a stop button, the stop word works, the storage is
// checked every 120 s (15 times), and the application's pause stops. A
// second Use while a recording (or its countdown) runs only warns: the
// storage check and the deletion of leftovers belong to a real start, and
// the file being written is never among the leftovers. RecordStop closes the
// panel at once; the driver saves the file and calls it again, which only
// repeats the closing steps, unless a new recording has started meanwhile.
// The first stop ever is followed once by the hint "ScreenRecordOneTip"
// (preference "ScreenRecordInfo"). Sends ShortcutScreenRecord (6000052)
// with true at each start and false at each stop. Timers run on scaled
// time. Main thread only.
class ScreenRecordManager : public VadevFramework::Singleton<ScreenRecordManager> {
public:
    static constexpr const char* kInfoKey = "ScreenRecordInfo";
    static constexpr const char* kFailTip = "ScreenRecordFailTip";
    static constexpr const char* kPanelName = "ScreenRecordView";
    static constexpr int kLowStorage = 300;
    static constexpr float kTickSeconds = 0.9f;
    static constexpr int kTicks = 4;
    static constexpr float kStorageCheckSeconds = 120;
    static constexpr int kStorageChecks = 15;
    static constexpr float kHintDelay = 2.5f;

    void Use();
    void RecordStop();
    bool IsRecorder() const { return isRecorder; }
    void SetIsRecorder(bool value) { isRecorder = value; }
    bool IsRecordInfoEnable() const { return m_IsRecordInfoEnable; }
    void SetIsRecordInfoEnable(bool value);
    void SetTime(float time);
    void PlaySoundEffect();
    // Counts the starts: a driver stops only the recording it made.
    int Generation() const { return m_Generation; }

    // "00:07", "01:05", "30:00": whole minutes and the seconds left, each at least two digits.
    static std::string TimeText(int seconds);

    // As at the start of a process (tests).
    void Reset();

private:
    friend class VadevFramework::Singleton<ScreenRecordManager>;
    ScreenRecordManager() = default;
    void OnSingletonInit() override;

    void Play();
    bool MakePanel();
    void OnCountdown(int tick);
    void RecordStart();
    void RecordReset();
    void Blink();
    void OnApplicationPause(int key, const Engine::ObjectArray& param);
    void OnSpaceMode(int key, const Engine::ObjectArray& param);
    static void SendShortcut(bool recording);

    bool isRecorder = false;
    bool isTimer = false;
    bool m_IsRecordInfoEnable = false;
    bool m_HintPending = false;  // the hint is scheduled and not yet shown
    bool m_Blinking = false;
    int m_Generation = 0;
    int timer1Id = -1;
    int timerId = -1;
    Engine::Ref<Engine::GameObject> m_ScreenRecord;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_TimeCanvasGroup;
    Engine::Ref<Engine::Text> m_ImmTime;
    Engine::Ref<Engine::CanvasGroup> m_RecordCanvasGroup;
    Engine::Ref<Engine::Text> m_RecordTime;
    Engine::Ref<Engine::CanvasGroup> m_RecordingCanvasGroup;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_FinishButton;
    Engine::Ref<Record> m_Record;
    std::shared_ptr<Engine::Sequence> m_Quence;
    std::string m_AudioName = "ScreenRecord";
    std::string m_ABPath = "AssetBundle/screenrecordview.assetbundle";
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
