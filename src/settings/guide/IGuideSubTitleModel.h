#pragma once

#include <string>

namespace Nimbo {

// The subtitle the guide's subtitle screen shows: one process-wide model in
// the container, written by GuideSubTitleCommand, read by the screen.
class IGuideSubTitleModel {
public:
    virtual ~IGuideSubTitleModel() = default;
    virtual const std::string& Content() const = 0;
    virtual void SetContent(std::string content) = 0;
};

// The model as the settings feature provides it.
class GuideSubTitleModel : public IGuideSubTitleModel {
public:
    const std::string& Content() const override { return m_Content; }
    void SetContent(std::string content) override { m_Content = std::move(content); }

private:
    std::string m_Content;
};

}  // namespace Nimbo
