#pragma once

#include "ui/views/Action.h"

namespace VadevFramework {

// One completion shared by a group of operations (the views of a group,
// the sub-views of a composite view): each operation reports through the
// returned action, and the callback runs once, when the count-th report
// arrives; reports after that do nothing. With no operations (a count of
// 0 or less) the callback runs at once, inside Make, and the action
// returned does nothing. Main thread only.
class CountingCompletion {
public:
    static Action Make(int count, Action callback);
};

}  // namespace VadevFramework
