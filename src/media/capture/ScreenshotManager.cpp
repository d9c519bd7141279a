/*
 * Takes a still of the main camera and stores it as a JPEG in the screenshot folder. Use refuses
 * while isShot is set; otherwise Capture either goes straight to TakePicture or runs a countdown
 * that ends there. TakePicture shows a white flash and, once it is off, writes the picture, then
 * hands the outcome to Finish, which clears isShot, hides the overlay and shows the toast. A path
 * that sets isShot has to reach Finish, or later requests would only get the repeat warning.
 */
#include "media/capture/ScreenshotManager.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <vector>

#include "engine/assets/ImageConversion.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/AtomicFileWrite.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/feedback/AudioManager.h"
#include "framework/feedback/SoundEffectManager.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tasks/Timer.h"
#include "framework/util/TransformExtends.h"
#include "framework/util/UniError.h"
#include "media/capture/CaptureFiles.h"
#include "media/capture/CaptureToast.h"
#include "media/capture/MainCameraPicture.h"
#include "shell/android/AndroidUtils.h"
#include "shell/toast/Toast.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::CanvasGroupExtends;
using VadevFramework::TDLanguageTable;
using VadevFramework::Timer;

constexpr float kShotToastSeconds = 1;
constexpr float kShotHintSeconds = 3;

}  // namespace

void ScreenshotManager::OnSingletonInit() { m_IsShotInfoEnable = Engine::PlayerPrefs::GetInt(kInfoKey, 0) != 0; }

void ScreenshotManager::Reset() {
    isShot = false;
    m_HintPending = false;
    m_Camera = {};
    m_ShotWhite = {};
    m_Screenshot = {};
    m_Shot = {};
    m_Time = {};
    m_Timer = {};
    timer1Id = -1;
    OnSingletonInit();
}

void ScreenshotManager::SetIsShotInfoEnable(bool value) {
    if (value == m_IsShotInfoEnable) return;
    m_IsShotInfoEnable = value;
    Engine::PlayerPrefs::SetInt(kInfoKey, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

void ScreenshotManager::Use(ScreenshotType type) {
    if (!isShot) {
        Capture(type);
        return;
    }
    CaptureToast::Show(ToastType::warning, "ScreenshotRepeatTip", kShotToastSeconds);
}

void ScreenshotManager::Capture(ScreenshotType type) {
    isShot = true;
    // Camera and flash canvas are looked up together and kept; once the camera is gone both are
    // looked up again.
    if (!m_Camera) {
        m_Camera = Engine::Ref<Engine::Camera>(Engine::Camera::main());
        m_ShotWhite = Engine::Ref<Engine::CanvasGroup>(VadevFramework::TransformExtends::Find<Engine::CanvasGroup>(
            m_Camera ? m_Camera->transform() : nullptr, "Canvas"));
    }
    // Done before the timer starts, so the overlay and its "3" are up before the first tick.
    if (type == ScreenshotType::Wait) ShowOverlay();
    VadevFramework::EventSystemManager::Instance().Send(
        VadevFramework::ViewEventID::OnFollowCamera, {VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable()});
    if (VadevFramework::SoundEffectManager::Instance().IsSoundEffectEnable() && !m_AudioName.empty())
        VadevFramework::AudioManager::Instance().PlaySound(m_AudioName);
    if (type == ScreenshotType::Direct) {
        TakePicture();
        return;
    }
    // Ticks 1 to 3 show 3, 2, 1; tick 4 takes the picture.
    timer1Id = Timer::Instance().Post2Scale([this](int tick) { OnCountdown(tick); }, kTickSeconds, kTicks);
}

void ScreenshotManager::ShowOverlay() {
    if (!m_Screenshot) {
        auto prefab = VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Prefab>(m_ABPath, kOverlayName);
        Engine::GameObject* parent = Engine::GameObject::FindWithTag(kScreenUITag);
        if (!prefab || !parent) {
            VadevFramework::UniError::Log("ScreenshotManager", "Use",
                                          "no countdown overlay (its template or ScreenUI)");
            // The countdown goes on without a display: the empty references are skipped and the
            // picture is still taken.
            return;
        }
        Engine::GameObject* overlay = Engine::Object::Instantiate(prefab, parent->transform());
        overlay->SetName(kOverlayName);
        m_Screenshot = Engine::Ref<Engine::GameObject>(overlay);
        Engine::CanvasGroup* group = overlay->GetComponent<Engine::CanvasGroup>();
        m_Shot = Engine::Ref<Engine::CanvasGroup>(group ? group : overlay->AddComponent<Engine::CanvasGroup>());
    } else {
        CanvasGroupExtends::SetActive(m_Shot.Get(), true);
    }
    Engine::Transform* root = m_Screenshot->transform();
    auto* box = VadevFramework::TransformExtends::Find<Engine::Transform>(root, "PnlMain/BG");
    m_Time = Engine::Ref<Engine::GameObject>(box ? box->gameObject() : nullptr);
    m_Timer = Engine::Ref<Engine::Text>(VadevFramework::TransformExtends::Find<Engine::Text>(root, "PnlMain/BG/Text"));
    if (m_Timer) m_Timer->SetText("3");
}

void ScreenshotManager::OnCountdown(int tick) {
    if (tick < kTicks) {
        if (m_Time) m_Time->SetActive(true);
        if (m_Timer) m_Timer->SetText(std::to_string(kTicks - tick));
        return;
    }
    if (m_Time) m_Time->SetActive(false);
    TakePicture();
}

// Holds the flash for kFlashSeconds; the work is done in the timer's callback, so this returns
// before the picture exists.
void ScreenshotManager::TakePicture() {
    if (m_ShotWhite) m_ShotWhite->SetAlpha(1);
    Timer::Instance().Post2Scale(
        [this](int) {
            // The flash canvas hangs under the camera, so it goes off before the camera renders,
            // or it could be in the picture.
            if (m_ShotWhite) m_ShotWhite->SetAlpha(0);
            auto written = WritePicture();
            if (!written) VadevFramework::UniError::Log("ScreenshotManager", "TakePicture", written.error());
            Finish(written.ok());
        },
        kFlashSeconds);
}

Engine::ErrorOr<std::string> ScreenshotManager::WritePicture() {
    if (!m_Camera) return Engine::Error{"no main camera"};
    // A temporary is enough for one picture: the returned pointer keeps the texture alive, and no
    // buffers stay behind as they do for a recording.
    auto picture =
        MainCameraPicture().Take(*m_Camera.Get(), static_cast<int>(rect.width), static_cast<int>(rect.height));
    if (!picture) return Engine::Error{"the camera gave no picture"};
    const std::vector<std::uint8_t> bytes = Engine::ImageConversion::EncodeToJPG(*picture);
    if (bytes.empty()) return Engine::Error{"the picture could not be encoded"};
    const std::filesystem::path folder = CaptureFiles::ScreenshotFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories sets no error when the folder already exists, so a set error means it
    // could not be made.
    if (error) return Engine::Error{"cannot make " + folder.string() + ": " + error.message()};
    const std::filesystem::path file = folder / CaptureFiles::FileName(std::chrono::system_clock::now(), ".jpg");
    // The view is built with an explicit size because JPEG data contains zero bytes, which would
    // end a C string.
    auto stored = Engine::AtomicFileWrite::Replace(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0644);
    if (!stored) return Engine::Error{"cannot write " + file.string() + ": " + stored.error()};
    return file.string();
}

void ScreenshotManager::Finish(bool written) {
    if (written) {
        try {
            // The picture is already stored, so an exception from the scan is only logged and the
            // success toast still follows.
            AndroidUtils::ScanFile(CaptureFiles::ScreenshotFolder());
        } catch (const std::exception& e) {
            VadevFramework::UniError::Log("ScreenshotManager", "TakePicture", e.what());
        }
    }
    // A Direct shot leaves the id at -1; after a countdown it is cancelled and reset for the next
    // shot.
    if (timer1Id != -1) Timer::Instance().Cancel(timer1Id);
    timer1Id = -1;
    isShot = false;
    if (m_Shot) CanvasGroupExtends::SetActive(m_Shot.Get(), false);
    if (!written) {
        CaptureToast::Show(ToastType::error, kFailTip, kShotToastSeconds);
        return;
    }
    CaptureToast::Show(ToastType::finish, "ScreenshotTip", kShotToastSeconds);
    // Only a successful shot gets here. m_HintPending covers a second shot taken before the hint
    // shows, when the preference is still unset.
    if (m_IsShotInfoEnable || m_HintPending) return;
    m_HintPending = true;
    Timer::Instance().Post2Scale(
        [this](int) {
            m_HintPending = false;
            Toast::Show(TDLanguageTable::Get("ScreenshotOneTip"), kShotHintSeconds);
            // The mark is saved only when the hint shows, so ending the process earlier leaves it
            // due.
            SetIsShotInfoEnable(true);
        },
        kHintDelay);
}

}  // namespace Nimbo
