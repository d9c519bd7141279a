#pragma once

#include "shell/services/IAvatarModel.h"

namespace Nimbo {

// The avatar editor's one model of the process (registered shared under
// IAvatarModel); for now the whole-body flag the dock's user button sets.
// Main thread only.
class AvatarModel : public IAvatarModel {
public:
    bool IsFullBody() const override { return m_IsFullBody; }
    void SetIsFullBody(bool value) override { m_IsFullBody = value; }

private:
    bool m_IsFullBody = false;
};

}  // namespace Nimbo
