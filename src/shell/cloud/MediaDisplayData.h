#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VadevFramework::NetworkModule {

class CloudJson;

// One display group of the mobile service's media display (a row of cards
// on the home recommend page or a store page; `type` is the page's card
// code, such as "A-1"), filled by member name.
struct MediaDisplayData {
    // One card of a group.
    struct CardContents {
        std::int32_t resourceId = 0;
        std::int32_t type = 0;
        std::string title;
        std::string subTitle;
        std::string content;
        std::string postImage;
        std::string deepImage;
        std::string awards;
        std::int32_t source = 0;
        std::string resourceUrl;
        std::string desc;
        std::string rate;
        std::optional<std::int64_t> storeAppChargeType;
        std::optional<double> storeAppPrice;
        void ReadFrom(const CloudJson& json);
    };

    std::int32_t resourceId = 0;
    std::string type;
    std::string name;
    std::string title;
    std::string desc;
    std::string postImage;
    std::string detailImage;
    std::vector<CardContents> cardContents;
    void ReadFrom(const CloudJson& json);
};

// The mobile service's envelope; a member that is JSON null reads as none.
struct ResultBase {
    std::optional<std::string> code;
    std::optional<std::string> errorCode;
    std::optional<std::string> message;
    std::optional<std::string> requestId;
};

}  // namespace VadevFramework::NetworkModule
