#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/pools/GameObjectPool.h"
#include "framework/pools/PoolTemplate.h"
#include "shell/apps/AppModel.h"
#include "shell/cloud/AppInfoData.h"
#include "shell/services/IBrowserFavModel.h"

namespace Nimbo {

class InsideAppNode;
class StoreAppTMXNode;
class WebFavNode;

// The app library grid's content: its tiles in grid order (IconList) and
// their four pools ("insideTemp", "buildInTemp", "storeAppTemp",
// "webFavTemp"), made by Init from the tile templates of the grid's bundle.
// Every add takes a tile from its pool, activates it, puts it under the
// content with unit scale and zero position, lays the grid out and then
// binds it; every removal of a tile the grid holds deactivates it, gives it
// back to its pool and lays the grid out again.
//
// The layout (RefreshUI): two rows of eight tiles per 1920-wide page, the
// content as wide as its pages, then ViewEventID::AddIndexDot with the page
// count. Main thread only.
class AppNodeList : public Engine::MonoBehaviour {
public:
    static constexpr const char* kInsideTemp = "insideTemp";
    static constexpr const char* kBuildInTemp = "buildInTemp";
    static constexpr const char* kStoreAppTemp = "storeAppTemp";
    static constexpr const char* kWebFavTemp = "webFavTemp";
    static constexpr int kPageTiles = 16;
    static constexpr int kRowTiles = 8;
    static constexpr float kPageWidth = 1920;
    static constexpr float kTileStep = 220;
    static constexpr float kRowStep = -257;
    static constexpr float kLeftMargin = 130;

    struct Templates {
        VadevFramework::PoolTemplate inside, buildIn, storeApp, webFav;
    };
    void Init(const Templates& templates);

    InsideAppNode* AddInsideNode(std::shared_ptr<AppModel> model);
    // A tile of an installed XR app inserted at `index` (clamped to the list), or appended.
    StoreAppTMXNode* AddBuildInNode(std::shared_ptr<AppModel> model, int index);
    StoreAppTMXNode* AddBuildInNode(std::shared_ptr<AppModel> model);
    StoreAppTMXNode* AddStoreNode(std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> record);
    WebFavNode* AddWebFavNode(std::shared_ptr<BrowserFavData> data);
    void DeleteAppNode(Engine::GameObject* tile);
    void DeleteWebFavNode(Engine::GameObject* tile);
    void RefreshUI();

    static void RegistComponentType();

    // Pages of n tiles (n / 16 rounded up), and the place of tile i.
    static int PageCount(int tiles);
    static glm::vec3 TilePosition(int index);

    const std::vector<Engine::Ref<Engine::GameObject>>& IconList() const { return m_IconList; }
    Engine::RectTransform* Rect() const { return m_Rect.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VadevFramework::GameObjectPool* PoolOf(const std::string& name);
    Engine::GameObject* Take(VadevFramework::GameObjectPool* pool, int index);
    void Remove(Engine::GameObject* tile);

    std::vector<Engine::Ref<Engine::GameObject>> m_IconList;
    Engine::Ref<Engine::RectTransform> m_Rect;
    std::unique_ptr<VadevFramework::GameObjectPool> m_InsidePool;
    std::unique_ptr<VadevFramework::GameObjectPool> m_BuildInPool;
    std::unique_ptr<VadevFramework::GameObjectPool> m_StoreAppPool;
    std::unique_ptr<VadevFramework::GameObjectPool> m_WebFavPool;
};

}  // namespace Nimbo
