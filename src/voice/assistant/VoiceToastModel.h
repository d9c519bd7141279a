/*
 * Keeps one string for the toast: setting replaces it, and reading returns a reference that a
 * later set changes.
 */
#pragma once

#include <string>

#include "voice/assistant/IVoiceToastModel.h"

namespace Nimbo {

class VoiceToastModel : public IVoiceToastModel {
public:
    const std::string& Content() const override { return m_Content; }
    void SetContent(std::string content) override { m_Content = std::move(content); }

private:
    std::string m_Content;
};

}  // namespace Nimbo
