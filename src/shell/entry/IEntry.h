#pragma once

namespace Nimbo {

// The start entry: what the wearer sees first, run once by start-up
// (AppEntry::Entry) before the first frame. The registrations choose it:
// LauncherEntry with the phone's Android side, MockEntry elsewhere.
class IEntry {
public:
    virtual ~IEntry() = default;
    virtual void Entry() = 0;
};

}  // namespace Nimbo
