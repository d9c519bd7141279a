#pragma once

#include "avatar/figureview/AvatarMyFigurePresenter.h"
#include "avatar/figureview/AvatarMyFigureView.h"
#include "avatar/support/AvatarScreenTest.h"

namespace NimboTest {

// The avatar screens with the real figure screen (view 56) in place of its
// stand-in; the editing group's other screens stay stand-ins.
class AvatarFigureScreenTest : public AvatarScreenTest {
public:
    void SetUp() override;

    // Loads the local cloud's catalogue with a saved figure of `sex`: the figure stands alone
    // (a toast may be up with it).
    void LoadAlone(const char* sex = "male");
    static Nimbo::AvatarMyFigureView& View();
    static Nimbo::AvatarMyFigurePresenter& Presenter();
    // The figure's turn about the vertical axis, in degrees.
    static float Turn();
    static bool CanvasShown(const char* path);
};

}  // namespace NimboTest
