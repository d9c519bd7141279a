#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/resources/IResLoader.h"
#include "framework/resources/ResLoadParam.h"

namespace Engine {
class Prefab;
}

namespace VadevFramework {

// How a class that loads its own template (IResLoader) finds it: its
// descriptor (ResInfo) or the defaults, the bundle "AssetBundle/<class name
// in lower case>.assetbundle" and the asset named like the class, joined
// under the location's root, loaded through the object's own bundle loader.
// Stateless; main thread only.
class ResLoaderExtends {
public:
    using TemplateCallback =
        std::function<void(const std::string& abPath, const std::string& assetName, std::shared_ptr<Engine::Prefab>)>;

    // At once or over frames, as the parameter and the descriptor say. With
    // no resource loader: called back at once with ("", "", nothing). With no
    // bundle loader: over frames nothing happens, at once the template is nothing.
    static void GetObjByResInfo(IResLoader* resLoader, TemplateCallback callback,
                                const std::optional<ResLoadParam>& defaultParam = std::nullopt);
    // Always over frames; no resource loader or bundle loader: no callback.
    static void GetObjAsyncByResInfo(IResLoader* resLoader, TemplateCallback callback,
                                     const std::optional<ResLoadParam>& defaultParam = std::nullopt);

    static void ParseResInfo(const IResLoader& resLoader, const std::optional<ResLoadParam>& param, std::string& abPath,
                             std::string& assetName, bool& async);
    // ParseResInfo for a load over frames, whatever the parameter and descriptor say.
    static void ParseAsyncResInfo(const IResLoader& resLoader, const std::optional<ResLoadParam>& param,
                                  std::string& abPath, std::string& assetName);
    static void ParseResLoadParam(const std::optional<ResLoadParam>& param, AssetLocation& location, bool& async);
    static void ParseResInfoAttribute(const IResLoader& resLoader, std::string& abPath, std::string& assetName,
                                      bool& async, AssetLocation& location);
    static void GenerateDefaultResInfo(const IResLoader& resLoader, std::string& abPath, std::string& assetName);
    // Joins the path under the location's root for the kind of load; any
    // other location leaves it as it is.
    static void GenerateAbPath(AssetLocation location, std::string& abPath, bool async);
    // The class's own name, without its namespaces ("DeskTopView").
    static std::string ClassName(const IResLoader& resLoader);

private:
    static void Load(IResLoader& resLoader, bool async, const std::string& abPath, const std::string& assetName,
                     TemplateCallback callback);
};

}  // namespace VadevFramework
