#pragma once

namespace Nimbo {

// The media volume: the back-end of SystemVolume. Volume reads as a
// fraction 0 to 1; SetVolume takes a step command (+1 one step up, −1 one
// step down); MaxVolume is the number of steps.
class IVolumeInfo {
public:
    virtual ~IVolumeInfo() = default;
    virtual float Volume() = 0;
    virtual void SetVolume(float step) = 0;
    virtual float MaxVolume() = 0;
};

}  // namespace Nimbo
