#pragma once

namespace Nimbo {

// The photo viewer's shared state: the entry of the shared file model's
// FileDataList it shows. Main thread only.
class IPhotoModel {
public:
    virtual ~IPhotoModel() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};

}  // namespace Nimbo
