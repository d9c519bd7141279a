#pragma once

#include "ui/views/IPresenter.h"
#include "ui/views/ViewGroup.h"

namespace Nimbo {

// A web window frame as the group screen drives it (view 47): a view group
// told when 3DoF mode changes.
class ISubWebGroupView : public VadevFramework::ViewGroup {
public:
    virtual void ChangeViewThreeDofState(bool isChange3Dof) { (void)isChange3Dof; }
};

// The frame's presenter: Close3Dof is the frame's part of leaving 3DoF mode.
class ISubWebGroupPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void Close3Dof() = 0;
};

}  // namespace Nimbo
