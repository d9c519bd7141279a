#pragma once

namespace VadevFramework::NetworkModule {

// Which set of cloud addresses the shell talks to; the Android side reports
// the environment at start-up.
enum class NetworkMode { Release = 0, Dev = 1, Test = 2 };

}  // namespace VadevFramework::NetworkModule
