#pragma once

#include "media/photos/IPhotoModel.h"

namespace Nimbo {

// The photo viewer's shared state, one instance for the process.
class PhotoModel final : public IPhotoModel {
public:
    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }

private:
    int m_Index = 0;
};

}  // namespace Nimbo
