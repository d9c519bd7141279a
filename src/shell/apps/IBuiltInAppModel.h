#pragma once

#include <string>
#include <vector>

#include "shell/apps/AppModel.h"

namespace Nimbo {

// The app library's shared state as the desktop and the library grid read
// it: the built-in apps that open by voice, whether the grid is shown, and
// the packages that got a grid tile from a pending store download. The store
// feature registers its one model under this interface; screens receive it
// by injection. Main thread only.
class IBuiltInAppModel {
public:
    virtual ~IBuiltInAppModel() = default;

    virtual bool AppListShow() const = 0;
    virtual void SetAppListShow(bool value) = 0;
    // Read from the shipped resource text on first use, and again while empty.
    virtual const AppList& VoiceAppList() = 0;
    virtual std::vector<std::string>& Installed() = 0;
};

}  // namespace Nimbo
