#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/services/IRunningAppListModel.h"

namespace Nimbo {

// The running 2D app windows, in the order they were started, each package
// at most once (the open-app rule checks before RunNewApp, which checks
// nothing). One shared instance for the process. Main thread only.
class RunningAppListModel : public IRunningAppListModel {
public:
    int Count() const override { return static_cast<int>(m_AppModelList.size()); }
    const std::vector<std::shared_ptr<IRunnigAppModel>>& RunningAppList() const override { return m_AppModelList; }
    bool IsAppRunning(const std::string& pkgName) const override;
    // A new record from the container (IRunnigAppModel), not yet opened.
    void RunNewApp(const std::string& pkgName) override;
    void RemoveModel(const std::shared_ptr<IRunnigAppModel>& model) override;

private:
    std::vector<std::shared_ptr<IRunnigAppModel>> m_AppModelList;
};

}  // namespace Nimbo
