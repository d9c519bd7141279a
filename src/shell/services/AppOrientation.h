#pragma once

namespace Nimbo {

// A mirrored phone app's screen orientation, as the Android side numbers it
// (there is no 2).
enum class AppOrientation { Portrait = 0, LandScapeRight = 1, LandScapeLeft = 3 };

}  // namespace Nimbo
