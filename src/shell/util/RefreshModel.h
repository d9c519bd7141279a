#pragma once

#include "shell/util/IRefreshModel.h"

namespace Nimbo {

// The refresh flags of one screen key, registered as a shared instance per
// key (the view ids 17, 21, 0, 33 and 37). Starts with RefreshFlag true and
// KeepLoadFlag false. Main thread only.
class RefreshModel final : public IRefreshModel {
public:
    bool RefreshFlag() const override { return m_RefreshFlag; }
    void SetRefreshFlag(bool value) override { m_RefreshFlag = value; }
    bool KeepLoadFlag() const override { return m_KeepLoadFlag; }
    void SetKeepLoadFlag(bool value) override { m_KeepLoadFlag = value; }

private:
    bool m_RefreshFlag = true;
    bool m_KeepLoadFlag = false;
};

}  // namespace Nimbo
