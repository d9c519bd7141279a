#pragma once

#include <cstdint>
#include <memory>

#include "shell/cloud/MediaDisplayData.h"

namespace Nimbo {

// The topic the special topic page shows: the "B-7" group the store home's
// topic card stored last, and the resource id its command set.
class ISpecialTopicModel {
public:
    using Group = VadevFramework::NetworkModule::MediaDisplayData;

    virtual ~ISpecialTopicModel() = default;
    virtual std::shared_ptr<const Group> RecommendList() const = 0;
    virtual void SetRecommendList(std::shared_ptr<const Group> group) = 0;
    virtual std::int32_t ResourceId() const = 0;
    virtual void SetResourceId(std::int32_t id) = 0;
};

// The one topic model of the process (a shared registration). Main thread only.
class SpecialTopicModel : public ISpecialTopicModel {
public:
    std::shared_ptr<const Group> RecommendList() const override { return recommendList; }
    void SetRecommendList(std::shared_ptr<const Group> group) override { recommendList = std::move(group); }
    std::int32_t ResourceId() const override { return resourceId; }
    void SetResourceId(std::int32_t id) override { resourceId = id; }

private:
    std::shared_ptr<const Group> recommendList;
    std::int32_t resourceId = 0;
};

}  // namespace Nimbo
