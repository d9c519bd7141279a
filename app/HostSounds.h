#pragma once

#include <functional>
#include <set>
#include <string>

namespace NimboHost {

// The sounds the shell plays, as the host prints them: after each frame,
// every sound unit that has started since the frame before gives one line
// {"sound":{"clip":NAME}}, in the order of the units' ids. Main thread
// only.
class HostSounds {
public:
    explicit HostSounds(std::function<void(const std::string&)> print) : m_Print(std::move(print)) {}

    void AfterFrame();

private:
    std::function<void(const std::string&)> m_Print;
    std::set<int> m_Playing;  // the ids of the units playing after the last frame
};

}  // namespace NimboHost
