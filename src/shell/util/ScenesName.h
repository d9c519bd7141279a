#pragma once

namespace Nimbo {

// The engine scenes of the shell.
struct ScenesName {
    static constexpr const char* Main = "Main";
};

}  // namespace Nimbo
