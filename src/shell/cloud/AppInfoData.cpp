#include "shell/cloud/AppInfoData.h"

#include "shell/cloud/CloudJson.h"

namespace VadevFramework::NetworkModule {

#define NIMBO_READ(field) json.Read(#field, field)

void PreviewImg::ReadFrom(const CloudJson& json) {
    NIMBO_READ(previewImgOssId);
    NIMBO_READ(previewImgOssUrl);
}

void appVideo::ReadFrom(const CloudJson& json) {
    NIMBO_READ(videoOssId);
    NIMBO_READ(videoOssUrl);
}

void AppOptional::ReadFrom(const CloudJson& json) {
    NIMBO_READ(pictureOssId);
    NIMBO_READ(pictureOssUrl);
    NIMBO_READ(description);
}

void AppPackageInfo::ReadFrom(const CloudJson& json) {
    NIMBO_READ(id);
    NIMBO_READ(accountId);
    NIMBO_READ(appId);
    NIMBO_READ(source);
    NIMBO_READ(appPackageOssId);
    NIMBO_READ(appPackageOssUrl);
    NIMBO_READ(appPackageName);
    NIMBO_READ(appPackageVersion);
    NIMBO_READ(updateDescription);
    NIMBO_READ(state);
    NIMBO_READ(gmtCreated);
    NIMBO_READ(gmtModified);
    NIMBO_READ(appPackageVersionCode);
    NIMBO_READ(appPackagePath);
    NIMBO_READ(md5);
    NIMBO_READ(appPackageSize);
}

void AppData::ReadFrom(const CloudJson& json) {
    NIMBO_READ(storeAppId);
    NIMBO_READ(accountId);
    NIMBO_READ(appId);
    NIMBO_READ(languageType);
    NIMBO_READ(relatedDescription);
    NIMBO_READ(appPackageList);
    NIMBO_READ(appName);
    NIMBO_READ(appIconOssId);
    NIMBO_READ(appIconOssUrl);
    NIMBO_READ(appCategory);
    NIMBO_READ(storeAppPrice);
    NIMBO_READ(appPreviewImgList);
    NIMBO_READ(appSlogan);
    NIMBO_READ(appDetailDescription);
    NIMBO_READ(appOptionalList);
    NIMBO_READ(devName);
    NIMBO_READ(contactInfo);
    NIMBO_READ(gmtCreated);
    NIMBO_READ(gmtModified);
    NIMBO_READ(tryOut);
    NIMBO_READ(parentType);
    NIMBO_READ(type);
    NIMBO_READ(label);
    NIMBO_READ(peopleType);
    NIMBO_READ(network);
    NIMBO_READ(controller);
    NIMBO_READ(platform);
    NIMBO_READ(device);
    NIMBO_READ(headFigureOssId);
    NIMBO_READ(headFigureOssUrl);
    NIMBO_READ(posterOssId);
    NIMBO_READ(posterOssUrl);
    NIMBO_READ(appVideoList);
    NIMBO_READ(useMinVersion);
    NIMBO_READ(minimumVersionCode);
}

void AppInfoData::ReadFrom(const CloudJson& json) {
    NIMBO_READ(code);
    NIMBO_READ(msg);
    NIMBO_READ(timestamp);
    NIMBO_READ(uuid);
    NIMBO_READ(data);
}

#undef NIMBO_READ

const AppPackageInfo* AppInfoData::FirstPackage() const {
    if (!data || data->appPackageList.empty()) return nullptr;
    return &data->appPackageList.front();
}

}  // namespace VadevFramework::NetworkModule
