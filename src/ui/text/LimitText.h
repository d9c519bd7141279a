#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/text/TextGenerator.h"

namespace VadevFramework {

// Cuts a text to at most m_LineCount lines of its label's width and ends it
// with "..." when it does not fit. The caller sets OriginText, then calls
// ShowLimit, which tells whether the text is longer than one line and puts
// the text, cut or whole, into the label found on the object when it woke.
// Lines are built from the font's advances, one character at a time; the
// last line gives up characters until it and "..." fit. A line count below
// 1 counts as 1. Main thread only.
class LimitText : public Engine::MonoBehaviour {
public:
    LimitText() = default;

    const std::string& OriginText() const { return m_OriginText; }
    void SetOriginText(std::string text) { m_OriginText = std::move(text); }
    int LineCount() const { return m_LineCount; }
    // Below 1 counts as 1.
    void SetLineCount(int count);

    void ShowLimit(const std::function<void(bool)>& onLimit);
    // Puts the whole text back into the label.
    void DoReset();
    // The generator's preferred width of `content`, in label units.
    float PreferredWidth(const Engine::TextGenerator& generator, const std::string& content,
                         const Engine::TextGenerationSettings& settings) const;

protected:
    void Awake() override;

private:
    std::string m_OriginText;
    Engine::Ref<Engine::Text> m_Text;
    int m_LineCount = 1;
    std::vector<std::string> textLineArr;
};

}  // namespace VadevFramework
