#pragma once

namespace Nimbo {

// Two flags of one screen key that decide whether a screen reloads its
// content when it shows again.
class IRefreshModel {
public:
    virtual ~IRefreshModel() = default;

    virtual bool RefreshFlag() const = 0;
    virtual void SetRefreshFlag(bool value) = 0;
    virtual bool KeepLoadFlag() const = 0;
    virtual void SetKeepLoadFlag(bool value) = 0;
};

}  // namespace Nimbo
