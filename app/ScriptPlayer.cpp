/*
 * Plays script lines between frames. DeliverDue takes a line from the reader, parses it into
 * m_Pending, holds it there until FrameRan has counted enough frames, and then hands it to the
 * simulated Android side, the engine's input or one of the host's helpers. m_Pending and
 * m_FramesSinceDelivery live on between calls, so a line that is not yet due stays parsed for a
 * later call. A line that cannot be carried out is logged with m_LineNumber and the script goes on
 * with the next one.
 */
#include "ScriptPlayer.h"

#include <array>

#include <nlohmann/json.hpp>

#include "HostPointer.h"
#include "HostVideo.h"
#include "PhoneLine.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/KeyEventQueue.h"
#include "engine/rendering/Screen.h"
#include "engine/text/Utf32.h"
#include "engine/video/MediaPlayer.h"
#include "platform/touch/GestureSource.h"
#include "shell/commands/CommandFactory.h"
#include "ui/manager/UIManager.h"

namespace NimboHost {
namespace {

// Hands an input line to the engine for the next frame.
void Feed(const InputLine& input) {
    using Engine::Input;
    switch (input.device) {
        case InputLine::Device::Key: Input::SetKey(input.key, input.held); break;
        case InputLine::Device::Mouse: Input::SetMouseButton(0, input.held); break;
        // Without a phase the list stays empty and is still passed to SetTouches, which is how
        // "touch none" lifts the fingers.
        case InputLine::Device::Touch: {
            const glm::vec2 centre{Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f};
            std::vector<Engine::Touch> touches;
            // A phase without positions means one finger with id 0 at the centre, (960, 540) on a
            // 1920 x 1080 screen.
            if (input.phase && input.fingers.empty()) touches.push_back(Engine::Touch{0, centre, *input.phase});
            // The index of a position becomes the finger's id, so a script has to list its fingers
            // in the same order on each line to move the same ones.
            for (size_t i = 0; input.phase && i < input.fingers.size(); ++i)
                touches.push_back(Engine::Touch{static_cast<int>(i), input.fingers[i], *input.phase});
            Input::SetTouches(touches);
            break;
        }
        case InputLine::Device::Type:
            // A typed character carries its code point and no key code; a press below carries the
            // key code and modifiers with character 0.
            for (char32_t c : Engine::ToUtf32(input.text))
                Engine::KeyEventQueue::Push({Engine::KeyEventType::KeyDown, Engine::KeyCode::None, c, {}, {}});
            break;
        case InputLine::Device::Press:
            Engine::KeyEventQueue::Push({Engine::KeyEventType::KeyDown, input.key, 0, input.modifiers, {}});
            break;
        case InputLine::Device::Gesture: Platform::GestureSource::Feed(input.gesture); break;
        case InputLine::Device::Axis: Input::SetAxisRaw(input.axis, input.values[0]); break;
        case InputLine::Device::Sensor: break;  // the Android side's, below
    }
}

}  // namespace

// Delivers lines until one is not due or none can be read, so lines without a delay go out
// together before the same frame. After "a", a line "+2 b" is parsed in the same call and kept: it
// returns at counts 0 and 1 and is delivered at count 2.
void ScriptPlayer::DeliverDue(bool waitForInput, const std::function<bool()>& giveUp) {
    // In a run that waits for its input, what the Android side posted during
    // the last frame (the answers to the shell's calls) reaches the shell
    // before the next one, so the run repeats exactly however busy the
    // machine is.
    if (waitForInput) m_Side.WaitIdle();
    while (true) {
        if (!m_Pending) {
            // Nothing comes back at the end of the input, after a failed read, or when no line is
            // ready yet; NoteFailure logs only the failed read.
            std::optional<ScriptReader::Line> line = m_Reader->Next(waitForInput, giveUp);
            if (!line) {
                NoteFailure();
                return;
            }
            // Counted before any check, so that blank, comment and over-long lines are included
            // and logged numbers match the lines of the input.
            ++m_LineNumber;
            if (line->overLong) {
                Skip("longer than " + std::to_string(ScriptReader::kMaxLineBytes) + " bytes");
                continue;
            }
            std::string error;
            m_Pending = ParseScriptLine(line->text, error);
            if (!error.empty()) Skip(error);
            // Blank and comment lines end here silently, rejected ones after their log entry;
            // neither restarts the frame count.
            if (!m_Pending) continue;
        }
        const bool views = m_Pending->kind == ScriptLine::Kind::Views;
        // Returning keeps m_Pending for the next call. A "?views" line without a delay still needs
        // a count of 1, even as the first line of the script.
        if (m_FramesSinceDelivery < m_Pending->delayFrames || (views && m_FramesSinceDelivery < 1)) return;
        std::string inputError;
        std::optional<InputLine> input;
        // Only message texts can be engine input. No input and no error means that the text goes
        // to the Android side as it is.
        if (m_Pending->kind == ScriptLine::Kind::Message) input = ParseInputLine(m_Pending->message, inputError);
        if (views) {
            if (m_ReportViews) m_ReportViews();
        } else if (m_Pending->kind == ScriptLine::Kind::Say) {
            m_Side.Say(m_Pending->message);
        } else if (m_Pending->kind == ScriptLine::Kind::Store) {
            if (m_TapStoreApp) m_TapStoreApp(m_Pending->message);
        } else if (m_Pending->kind == ScriptLine::Kind::Details) {
            if (auto command = Nimbo::CommandFactory().Create("AppDetails", m_Pending->message, Nimbo::UseType::None))
                command->Execute();
        } else if (m_Pending->kind == ScriptLine::Kind::PlayerEnd) {
            EndPlayback();
        } else if (m_Pending->kind == ScriptLine::Kind::Rotate) {
            m_Side.RotateApp(m_Pending->message, m_Pending->orientation);
            m_Side.WaitIdle();
        } else if (m_Pending->kind == ScriptLine::Kind::Aim) {
            std::string error;
            // An empty path stands for "aim off".
            if (!(m_Pending->message.empty() ? HostPointer::AimOff(error)
                                             : HostPointer::Aim(m_Pending->message, error)))
                Engine::Debug::LogError("nimbo: script line " + std::to_string(m_LineNumber) + ": " + error);
        } else if (m_Pending->kind == ScriptLine::Kind::WindowService) {
            const bool available = m_Pending->message == "on";
            m_Side.ChangeDevice(
                [available](Platform::AndroidDevice& device) { device.windowServiceAvailable = available; });
        } else if (m_Pending->kind == ScriptLine::Kind::WebClose) {
            CloseLastWebView();
        } else if (m_Pending->kind == ScriptLine::Kind::Enter) {
            // std::stoi throws on text that is not a number, so this relies on ParseScriptLine
            // letting through only view ids.
            VadevFramework::UIManager::Instance().Enter(std::stoi(m_Pending->message),
                                                        VadevFramework::EnterOptions::PushStack);
        } else if (m_Pending->kind == ScriptLine::Kind::Video) {
            std::string error;
            if (!HostVideo::Open(m_Pending->message, error))
                Engine::Debug::LogError("nimbo: script line " + std::to_string(m_LineNumber) + ": " + error);
        } else if (m_Pending->kind == ScriptLine::Kind::Phone) {
            std::string error;
            // The phone's words are parsed only when the line is due, so a mistake in them is
            // logged at delivery and not when the line is read.
            if (auto change = ParsePhoneChange(m_Pending->message, error))
                m_Side.ChangeDevice(*change);
            else
                Engine::Debug::LogError("nimbo: script line " + std::to_string(m_LineNumber) + " skipped: " + error);
        } else if (input && input->device == InputLine::Device::Sensor) {
            if (!m_Side.FeedQuaternion(input->values))
                Engine::Debug::LogWarning("nimbo: script line " + std::to_string(m_LineNumber) +
                                          ": the motion sensor is not running; the sample is dropped");
            m_Side.WaitSensorIdle();
        } else if (input) {
            Feed(*input);
        } else if (!inputError.empty()) {
            Engine::Debug::LogError("nimbo: script line " + std::to_string(m_LineNumber) + " skipped: " + inputError);
        } else if (!m_Pending->message.empty()) {
            // A delay alone has an empty message: nothing is sent, but the frame count restarts
            // below. "+5" followed by "+3 x" therefore delivers x 8 frames after the line before
            // them.
            m_Side.SendMessage(m_Pending->message);
            m_Side.WaitIdle();
        }
        // Reached by failed deliveries too, so a line logged as bad above still restarts the count
        // for the next delay.
        m_Pending.reset();
        m_FramesSinceDelivery = 0;
    }
}

// Calls FinishPlayback on each player found, whether it plays or not; IsPlaying is read before
// that call and decides only whether the error is logged.
void ScriptPlayer::EndPlayback() const {
    bool playing = false;
    for (Engine::MediaPlayer* player : Engine::Object::FindObjectsOfType<Engine::MediaPlayer>()) {
        playing = playing || player->IsPlaying();
        player->FinishPlayback();
    }
    if (!playing)
        Engine::Debug::LogError("nimbo: script line " + std::to_string(m_LineNumber) + ": no media player is playing");
}

void ScriptPlayer::CloseLastWebView() {
    const std::vector<std::string> open = m_Side.Device().openWebViews;
    if (open.empty()) {
        Engine::Debug::LogError("nimbo: script line " + std::to_string(m_LineNumber) + ": no web view has a page open");
        return;
    }
    // With "w1" and "w2" open, in that order, this sends
    // {"type":"CLOSEWEB","data":{"DisplayID":"w2"}}.
    nlohmann::ordered_json message = {{"type", "CLOSEWEB"}, {"data", {{"DisplayID", open.back()}}}};
    m_Side.SendMessage(message.dump());
}

void ScriptPlayer::Skip(const std::string& reason) const {
    Engine::Debug::LogError("nimbo: script line " + std::to_string(m_LineNumber) + " skipped: " + reason);
}

// Runs whenever the reader has no line to give, possibly before each frame, so m_Failed keeps the
// same failure from being logged again.
void ScriptPlayer::NoteFailure() {
    if (m_Failed) return;
    if (std::optional<std::string> reason = m_Reader->Failure()) {
        Engine::Debug::LogError("nimbo: cannot read " + m_InputName + ": " + *reason);
        m_Failed = true;
    }
}

}  // namespace NimboHost
