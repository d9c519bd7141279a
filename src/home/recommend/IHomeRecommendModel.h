#pragma once

#include <memory>

#include "shell/cloud/QueryMediaDisplayTask.h"

namespace Nimbo {

// The recommend page's last accepted media-display answer; it outlives the
// page's showing, so that hiding can remove the words of its cards.
class IHomeRecommendModel {
public:
    using Result = VadevFramework::NetworkModule::QueryMediaDisplayTask::Result;

    virtual ~IHomeRecommendModel() = default;
    virtual std::shared_ptr<Result> RecommendList() const = 0;
    virtual void SetRecommendList(std::shared_ptr<Result> list) = 0;
};

// The one model of the page (a shared registration). Main thread only.
class HomeRecommendModel : public IHomeRecommendModel {
public:
    std::shared_ptr<Result> RecommendList() const override { return recommendList; }
    void SetRecommendList(std::shared_ptr<Result> list) override { recommendList = std::move(list); }

private:
    std::shared_ptr<Result> recommendList;
};

}  // namespace Nimbo
