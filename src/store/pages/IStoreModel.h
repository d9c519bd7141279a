#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/cloud/AppInfoData.h"
#include "shell/cloud/QueryMediaDisplayTask.h"

namespace Nimbo {

// The store home's last media-display reply that built the page (it feeds
// the card words and their removal across showings) and the installed XR
// apps the store offers a newer version of, by package name.
class IStoreModel {
public:
    using Result = VadevFramework::NetworkModule::QueryMediaDisplayTask::Result;
    using AppData = VadevFramework::NetworkModule::AppData;

    virtual ~IStoreModel() = default;
    virtual std::shared_ptr<Result> RecommendList() const = 0;
    virtual void SetRecommendList(std::shared_ptr<Result> list) = 0;
    virtual std::map<std::string, AppData>& NeedUpdateAppData() = 0;
};

// The one model of the store home (a shared registration). Main thread only.
class StoreModel : public IStoreModel {
public:
    std::shared_ptr<Result> RecommendList() const override { return recommendList; }
    void SetRecommendList(std::shared_ptr<Result> list) override { recommendList = std::move(list); }
    std::map<std::string, AppData>& NeedUpdateAppData() override { return needUpdateAppData; }

private:
    std::shared_ptr<Result> recommendList;
    std::map<std::string, AppData> needUpdateAppData;
};

}  // namespace Nimbo
