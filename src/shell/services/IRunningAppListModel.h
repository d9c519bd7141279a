#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/services/IRunnigAppModel.h"

namespace Nimbo {

// The running 2D app windows, as the home keeps them (the home feature
// registers the class as one shared instance); the open-app rule counts
// and adds windows through it. RunNewApp checks no limit itself.
class IRunningAppListModel {
public:
    virtual ~IRunningAppListModel() = default;
    virtual int Count() const = 0;
    // In the order they were added.
    virtual const std::vector<std::shared_ptr<IRunnigAppModel>>& RunningAppList() const = 0;
    // A window's PkgName equals pkgName exactly.
    virtual bool IsAppRunning(const std::string& pkgName) const = 0;
    virtual void RunNewApp(const std::string& pkgName) = 0;
    virtual void RemoveModel(const std::shared_ptr<IRunnigAppModel>& model) = 0;
};

}  // namespace Nimbo
