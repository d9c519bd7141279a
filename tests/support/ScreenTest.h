#pragma once

#include "shell/registry/ShellClasses.h"
#include "shell/registry/UIRegister.h"
#include "support/ViewPackageTest.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {

// The base of a test of the shell's or a feature's screens over their
// shipped templates: the package and "Canvas" of ViewPackageTest, the
// shell's classes provided, then the feature's (ProvideClasses), then the
// views registered, and the view manager emptied (its views and its stack)
// before and after each test.
class ScreenTest : public ViewPackageTest {
protected:
    void SetUp() override {
        ViewPackageTest::SetUp();
        Nimbo::ShellClasses::Provide();
        ProvideClasses();
        Nimbo::UIRegister::RegistAll();
        ResetViews();
    }
    // What the feature under test provides to the registry (HomeClasses::Provide …).
    virtual void ProvideClasses() {}
    void TearDown() override {
        ResetViews();
        ViewPackageTest::TearDown();
    }

private:
    static void ResetViews() {
        VadevFramework::UIManager::Instance().ResetDic();
        VadevFramework::UIManager::Instance().ResetStack();
    }
};

}  // namespace NimboTest
