#pragma once

#include "shell/android/AndroidShellFixture.h"

namespace NimboTest {

// A start entry over a started shell and Android side: the features'
// start-up calls recorded (StartUpJournal), the home's views (0 and 24)
// recording, the tour switched off until a test switches it on, and the
// home handling and view stack forgotten at the end.
class StartEntryTest : public AndroidShellTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Forgets the home key's listener and the views entered.
    static void ForgetTheHome();
};

}  // namespace NimboTest
