#pragma once

#include <memory>

#include "framework/resources/IAssetBundleLoader.h"
#include "framework/resources/ResInfoAttribute.h"

namespace VadevFramework {

// A class that loads its own template (views do) through its bundle loader
// (ResLoaderExtends). ResInfo stands for the class's ResInfoAttribute: the
// descriptor of the class or of its nearest base that carries one, or null.
class IResLoader {
public:
    virtual ~IResLoader() = default;
    virtual std::shared_ptr<IAssetBundleLoader> AssetBundleLoader() const = 0;
    virtual void SetAssetBundleLoader(std::shared_ptr<IAssetBundleLoader> loader) = 0;
    virtual const ResInfoAttribute* ResInfo() const { return nullptr; }
};

}  // namespace VadevFramework
