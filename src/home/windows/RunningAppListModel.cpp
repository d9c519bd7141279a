/*
 * Keeps the list of app records: looks them up by package name, appends new ones and removes them
 * by identity.
 */
#include "home/windows/RunningAppListModel.h"

#include <algorithm>

#include "framework/core/Container.h"

namespace Nimbo {

bool RunningAppListModel::IsAppRunning(const std::string& pkgName) const {
    return std::any_of(m_AppModelList.begin(), m_AppModelList.end(),
                       [&](const auto& model) { return model && model->PkgName() == pkgName; });
}

void RunningAppListModel::RunNewApp(const std::string& pkgName) {
    std::shared_ptr<IRunnigAppModel> model = VadevFramework::Container::Resolve<IRunnigAppModel>();
    if (!model) return;  // the container has logged it
    // Named before it joins the list, so IsAppRunning finds it at once.
    model->SetPkgName(pkgName);
    m_AppModelList.push_back(std::move(model));
}

void RunningAppListModel::RemoveModel(const std::shared_ptr<IRunnigAppModel>& model) {
    // Compares pointers, not package names; an unlisted record changes nothing.
    std::erase(m_AppModelList, model);
}

}  // namespace Nimbo
