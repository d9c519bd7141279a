#pragma once

#include <functional>

#include "shell/services/IAvatarModel.h"

namespace Nimbo {

// The two arrangements the avatar editor's screens are entered in, the way
// every screen enters them. Main thread only.
class AvatarEditorFlow {
public:
    AvatarEditorFlow() = delete;

    // Every view hidden (none destroyed), then the caller's flag changes,
    // then the figure (view 56) with PushStack and the editing frame (53),
    // the part list (52) and the chooser (55) with CombineStackTop, in that
    // order: their show hooks run in that order too.
    static void EnterEditingGroup(const std::function<void()>& flagChanges);
    // Every view hidden, then `viewId` alone with PushStack.
    static void EnterAlone(int viewId);
    // The wearer has a saved figure: AvatarInfo has an id.
    static bool HasSavedFigure(const IAvatarModel& model);
};

}  // namespace Nimbo
