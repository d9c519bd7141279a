#pragma once

namespace Nimbo {

// Whether this terminal offers the landscape row of the settings screen.
class ISettingPresenterMode {
public:
    virtual ~ISettingPresenterMode() = default;
    virtual bool IsHVScreenActive() const = 0;
    virtual void SetIsHVScreenActive(bool value) = 0;
};

// The one mode, for the phone and the host box alike: the landscape row is
// always offered; writing changes nothing.
class SettingPresenterMode : public ISettingPresenterMode {
public:
    bool IsHVScreenActive() const override { return true; }
    void SetIsHVScreenActive(bool) override {}
};

}  // namespace Nimbo
