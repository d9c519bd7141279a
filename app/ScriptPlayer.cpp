#include "ScriptPlayer.h"

#include "engine/core/Debug.h"

namespace NimboHost {

void ScriptPlayer::DeliverDue(bool waitForInput, const std::function<bool()>& giveUp) {
    while (true) {
        if (!m_Pending) {
            std::optional<ScriptReader::Line> line = m_Reader->Next(waitForInput, giveUp);
            if (!line) {
                NoteFailure();
                return;
            }
            ++m_LineNumber;
            if (line->overLong) {
                Skip("longer than " + std::to_string(ScriptReader::kMaxLineBytes) + " bytes");
                continue;
            }
            std::string error;
            m_Pending = ParseScriptLine(line->text, error);
            if (!error.empty()) Skip(error);
            if (!m_Pending) continue;
        }
        const bool views = m_Pending->kind == ScriptLine::Kind::Views;
        if (m_FramesSinceDelivery < m_Pending->delayFrames || (views && m_FramesSinceDelivery < 1)) return;
        if (views) {
            if (m_ReportViews) m_ReportViews();
        } else if (m_Pending->kind == ScriptLine::Kind::Say) {
            m_Side.Say(m_Pending->message);
        } else if (!m_Pending->message.empty()) {
            m_Side.SendMessage(m_Pending->message);
            m_Side.WaitIdle();
        }
        m_Pending.reset();
        m_FramesSinceDelivery = 0;
    }
}

void ScriptPlayer::Skip(const std::string& reason) const {
    Engine::Debug::LogError("nimbo: script line " + std::to_string(m_LineNumber) + " skipped: " + reason);
}

void ScriptPlayer::NoteFailure() {
    if (m_Failed) return;
    if (std::optional<std::string> reason = m_Reader->Failure()) {
        Engine::Debug::LogError("nimbo: cannot read " + m_InputName + ": " + *reason);
        m_Failed = true;
    }
}

}  // namespace NimboHost
