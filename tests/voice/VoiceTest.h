#pragma once

#include <string>
#include <vector>

#include "platform/android/AndroidSide.h"
#include "support/ScreenTest.h"

namespace NimboTest {

// The voice feature over a started simulated Android side, the call bridge
// and the shell's registrations (the toasts over their templates), with a
// language table of the test's own. Each test makes the voice objects anew.
class VoiceTest : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the language table: "LanguageEnum" and the rows, each "key\tvalue".
    static void Language(int language, const std::vector<std::string>& rows);
    // The recogniser requests since the last call, each as
    // "method(name=value,…)" with "->object.method" when it carries a callback.
    std::vector<std::string> TakeCalls();
    // The request texts exactly as sent, since the last TakeCalls.
    std::vector<std::string> TakeTexts();

    Platform::AndroidSide m_Side;

private:
    size_t m_Seen = 0;
};

}  // namespace NimboTest
