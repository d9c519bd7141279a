/*
 * Plain storage for the current toast; type and text are set separately, so a text toast leaves
 * the last icon toast's type in place.
 */
#pragma once

#include <string>

#include "shell/toast/IToastModel.h"

namespace Nimbo {

class ToastModel : public IToastModel {
public:
    ToastType Type() const override { return m_Type; }
    void SetType(ToastType type) override { m_Type = type; }
    const std::string& Content() const override { return m_Content; }
    void SetContent(std::string content) override { m_Content = std::move(content); }

private:
    ToastType m_Type = ToastType::error;
    std::string m_Content;
};

}  // namespace Nimbo
