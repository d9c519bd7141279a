#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Nimbo {

// A list of resource files for HttpDownLoader to fetch, with the callbacks
// of the run; any callback may be empty. `urls` is emptied when the run ends.
struct LoadInfo {
    std::vector<std::string> urls;
    std::function<void()> beforeLoadCallBack;
    std::function<void()> finishCallBack;
    std::function<void()> failedCallBack;  // once per file that failed
    std::function<void(float)> progress;   // the overall progress, after each frame of waiting
};

// Where the resource files lie: the app's data folder, set when the
// downloader comes to life. Main thread only.
struct NetConst {
    static inline std::string NET_RES_PATH;
};

}  // namespace Nimbo
