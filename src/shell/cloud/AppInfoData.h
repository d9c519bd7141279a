#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VadevFramework::NetworkModule {

class CloudJson;

// The AR service's store records, filled by member name (CloudJson): a
// member the reply lacks keeps the field's empty value; "nullable" numbers
// are optional. Fields in the order the service declares them.

struct PreviewImg {
    std::string previewImgOssId;
    std::string previewImgOssUrl;
    void ReadFrom(const CloudJson& json);
};

struct appVideo {
    std::string videoOssId;
    std::string videoOssUrl;
    void ReadFrom(const CloudJson& json);
};

struct AppOptional {
    std::string pictureOssId;
    std::string pictureOssUrl;
    std::string description;
    void ReadFrom(const CloudJson& json);
};

// One package of a store app; appPackagePath is its Android package name.
struct AppPackageInfo {
    std::int32_t id = 0;
    std::string accountId;
    std::string appId;
    std::string source;
    std::string appPackageOssId;
    std::string appPackageOssUrl;  // where the APK is downloaded from
    std::string appPackageName;
    std::string appPackageVersion;
    std::string updateDescription;
    std::optional<std::int32_t> state;
    std::int64_t gmtCreated = 0;
    std::int64_t gmtModified = 0;
    std::int32_t appPackageVersionCode = 0;
    std::string appPackagePath;
    std::string md5;
    std::int64_t appPackageSize = 0;
    void ReadFrom(const CloudJson& json);
};

// One store app.
struct AppData {
    std::string storeAppId;
    std::string accountId;
    std::string appId;
    std::string languageType;
    std::string relatedDescription;
    std::vector<AppPackageInfo> appPackageList;
    std::string appName;
    std::string appIconOssId;
    std::string appIconOssUrl;
    std::optional<std::int32_t> appCategory;
    double storeAppPrice = 0;
    std::vector<PreviewImg> appPreviewImgList;
    std::string appSlogan;
    std::string appDetailDescription;
    std::vector<AppOptional> appOptionalList;
    std::string devName;
    std::string contactInfo;
    std::int64_t gmtCreated = 0;
    std::int64_t gmtModified = 0;
    std::optional<std::int32_t> tryOut;
    std::optional<std::int32_t> parentType;
    std::optional<std::int32_t> type;
    std::string label;
    std::string peopleType;
    std::string network;
    std::string controller;
    std::string platform;
    std::string device;
    std::string headFigureOssId;
    std::string headFigureOssUrl;
    std::string posterOssId;
    std::string posterOssUrl;
    std::vector<appVideo> appVideoList;
    bool useMinVersion = false;
    std::optional<std::int32_t> minimumVersionCode;
    void ReadFrom(const CloudJson& json);
};

// The AR service's envelope; `data` is absent when the service has no record.
struct AppInfoData {
    std::int32_t code = 0;
    std::string msg;
    std::int64_t timestamp = 0;
    std::string uuid;
    std::optional<AppData> data;
    void ReadFrom(const CloudJson& json);
    // The record's first package; null when it has none.
    const AppPackageInfo* FirstPackage() const;
};

}  // namespace VadevFramework::NetworkModule
