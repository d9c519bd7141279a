#pragma once

#include <cstdint>
#include <memory>

#include "shell/cloud/QueryMediaDisplayTask.h"

namespace Nimbo {

// The Rar Uvo group to show (its resource id, set by the Rar Uvo command;
// 0 until then) and the last good media-display reply of the Rar Uvo page.
class IStoreLaboratoryModel {
public:
    using Result = VadevFramework::NetworkModule::QueryMediaDisplayTask::Result;

    virtual ~IStoreLaboratoryModel() = default;
    virtual std::int32_t ResourceId() const = 0;
    virtual void SetResourceId(std::int32_t id) = 0;
    virtual std::shared_ptr<Result> AppList() const = 0;
    virtual void SetAppList(std::shared_ptr<Result> list) = 0;
};

// The one Rar Uvo model of the process (a shared registration). Main thread only.
class StoreLaboratoryModel : public IStoreLaboratoryModel {
public:
    std::int32_t ResourceId() const override { return resourceId; }
    void SetResourceId(std::int32_t id) override { resourceId = id; }
    std::shared_ptr<Result> AppList() const override { return appList; }
    void SetAppList(std::shared_ptr<Result> list) override { appList = std::move(list); }

private:
    std::int32_t resourceId = 0;
    std::shared_ptr<Result> appList;
};

}  // namespace Nimbo
