#include "shell/cloud/MediaDisplayData.h"

#include "shell/cloud/CloudJson.h"

namespace VadevFramework::NetworkModule {

#define NIMBO_READ(field) json.Read(#field, field)

void MediaDisplayData::CardContents::ReadFrom(const CloudJson& json) {
    NIMBO_READ(resourceId);
    NIMBO_READ(type);
    NIMBO_READ(title);
    NIMBO_READ(subTitle);
    NIMBO_READ(content);
    NIMBO_READ(postImage);
    NIMBO_READ(deepImage);
    NIMBO_READ(awards);
    NIMBO_READ(source);
    NIMBO_READ(resourceUrl);
    NIMBO_READ(desc);
    NIMBO_READ(rate);
    NIMBO_READ(storeAppChargeType);
    NIMBO_READ(storeAppPrice);
}

void MediaDisplayData::ReadFrom(const CloudJson& json) {
    NIMBO_READ(resourceId);
    NIMBO_READ(type);
    NIMBO_READ(name);
    NIMBO_READ(title);
    NIMBO_READ(desc);
    NIMBO_READ(postImage);
    NIMBO_READ(detailImage);
    NIMBO_READ(cardContents);
}

#undef NIMBO_READ

}  // namespace VadevFramework::NetworkModule
