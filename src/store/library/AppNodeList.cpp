/*
 * Keeps the grid's tiles in one ordered list and derives each position from the list index alone,
 * so adding or removing a tile is a list change followed by RefreshUI. Take is the common path of
 * the adds and Remove that of the deletes. Init has to run before the first add: without its pool
 * Take returns null, and so does the add.
 */
#include "store/library/AppNodeList.h"

#include <algorithm>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "store/library/InsideAppNode.h"
#include "store/library/StoreAppTMXNode.h"
#include "store/library/WebFavNode.h"

namespace Nimbo {
namespace {

// Most copies kept and copies made up front, per pool.
constexpr int kKeptTiles = 3;
constexpr int kInsideUpFront = 10;
constexpr int kBuildInUpFront = 10;
constexpr int kStoreUpFront = 1;
constexpr int kWebFavUpFront = 1;

std::unique_ptr<VadevFramework::GameObjectPool> MakeTilePool(const char* name, const VadevFramework::PoolTemplate& tile,
                                                             int upFront) {
    return VadevFramework::GameObjectPoolMgr::Instance().CreatePool(name, tile, kKeptTiles, upFront, nullptr);
}

}  // namespace

void AppNodeList::RegistComponentType() { Engine::ComponentTypes::Register<AppNodeList>("AppNodeList"); }

void AppNodeList::Awake() { m_Rect = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>()); }

void AppNodeList::Init(const Templates& templates) {
    m_InsidePool = MakeTilePool(kInsideTemp, templates.inside, kInsideUpFront);
    m_BuildInPool = MakeTilePool(kBuildInTemp, templates.buildIn, kBuildInUpFront);
    m_StoreAppPool = MakeTilePool(kStoreAppTemp, templates.storeApp, kStoreUpFront);
    m_WebFavPool = MakeTilePool(kWebFavTemp, templates.webFav, kWebFavUpFront);
}

void AppNodeList::OnDestroy() {
    for (auto* pool : {&m_InsidePool, &m_BuildInPool, &m_StoreAppPool, &m_WebFavPool})
        if (*pool) (*pool)->RemoveAllObject(true, false);
}

// Rounds up in integers: 16 tiles give (16 + 15) / 16 = 1 page, 17 give 32 / 16 = 2.
int AppNodeList::PageCount(int tiles) { return tiles <= 0 ? 0 : (tiles + kPageTiles - 1) / kPageTiles; }

// Fills both rows of a page before the next page. Tile 26 is in column 26 % 8 = 2 of page 26 / 16
// = 1, so x = 2 * 220 + 1920 + 130 = 2490; 26 % 16 = 10 is past the first eight, so y = -257.
glm::vec3 AppNodeList::TilePosition(int index) {
    const float x = static_cast<float>(index % kRowTiles) * kTileStep +
                    static_cast<float>(index / kPageTiles) * kPageWidth + kLeftMargin;
    const float y = index % kPageTiles < kRowTiles ? 0 : kRowStep;
    return {x, y, 0};
}

Engine::GameObject* AppNodeList::Take(VadevFramework::GameObjectPool* pool, int index) {
    Engine::GameObject* tile = pool ? pool->Allocate() : nullptr;
    if (!tile) return nullptr;
    tile->SetActive(true);
    Engine::Transform* place = tile->transform();
    place->SetParent(transform(), false);
    place->SetLocalScale(glm::vec3(1));
    place->SetLocalPosition(glm::vec3(0));
    // A caller may ask for a place beyond the tiles present; the clamp turns that into an append,
    // as the iterator must stay within the list.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(m_IconList.size()));
    m_IconList.insert(m_IconList.begin() + at, Engine::Ref<Engine::GameObject>(tile));
    RefreshUI();
    return tile;
}

InsideAppNode* AppNodeList::AddInsideNode(std::shared_ptr<AppModel> model) {
    Engine::GameObject* tile = Take(m_InsidePool.get(), static_cast<int>(m_IconList.size()));
    InsideAppNode* node = tile ? tile->GetComponent<InsideAppNode>() : nullptr;
    if (node) node->SetData(std::move(model));
    return node;
}

// The tile comes from the store-app pool, so the same tile can later be rebound from an installed
// model to a store record or back.
StoreAppTMXNode* AppNodeList::AddBuildInNode(std::shared_ptr<AppModel> model, int index) {
    Engine::GameObject* tile = Take(m_StoreAppPool.get(), index);
    StoreAppTMXNode* node = tile ? tile->GetComponent<StoreAppTMXNode>() : nullptr;
    if (node) node->SetData(std::move(model));
    return node;
}

StoreAppTMXNode* AppNodeList::AddBuildInNode(std::shared_ptr<AppModel> model) {
    return AddBuildInNode(std::move(model), static_cast<int>(m_IconList.size()));
}

StoreAppTMXNode* AppNodeList::AddStoreNode(std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> record) {
    Engine::GameObject* tile = Take(m_StoreAppPool.get(), static_cast<int>(m_IconList.size()));
    StoreAppTMXNode* node = tile ? tile->GetComponent<StoreAppTMXNode>() : nullptr;
    if (node) node->SetData(std::move(record));
    return node;
}

WebFavNode* AppNodeList::AddWebFavNode(std::shared_ptr<BrowserFavData> data) {
    Engine::GameObject* tile = Take(m_WebFavPool.get(), static_cast<int>(m_IconList.size()));
    WebFavNode* node = tile ? tile->GetComponent<WebFavNode>() : nullptr;
    if (node) node->SetData(std::move(data));
    return node;
}

// Relies on a tile carrying its pool's name; a tile with another name finds no pool, and Remove
// destroys it instead.
VadevFramework::GameObjectPool* AppNodeList::PoolOf(const std::string& name) {
    for (auto* pool : {&m_InsidePool, &m_BuildInPool, &m_StoreAppPool, &m_WebFavPool})
        if (*pool && (*pool)->PoolName() == name) return pool->get();
    return nullptr;
}

void AppNodeList::Remove(Engine::GameObject* tile) {
    auto it = std::find_if(m_IconList.begin(), m_IconList.end(),
                           [tile](const Engine::Ref<Engine::GameObject>& held) { return held.Get() == tile; });
    // A reference to a destroyed tile reads as null, so a null argument could match one in the
    // list; the test on tile rules that out.
    if (!tile || it == m_IconList.end()) return;
    tile->SetActive(false);
    // Erased before the tile goes back to its pool, so the list does not hold a tile the pool may
    // hand out again.
    m_IconList.erase(it);
    if (VadevFramework::GameObjectPool* pool = PoolOf(tile->name()))
        pool->Recycle(tile);
    else
        Engine::Object::Destroy(tile);
    RefreshUI();
}

void AppNodeList::DeleteAppNode(Engine::GameObject* tile) { Remove(tile); }

void AppNodeList::DeleteWebFavNode(Engine::GameObject* tile) { Remove(tile); }

void AppNodeList::RefreshUI() {
    // Entries whose tile was destroyed go first, because the loop below dereferences each entry
    // and the page count is meant for living tiles.
    std::erase_if(m_IconList, [](const Engine::Ref<Engine::GameObject>& tile) { return !tile; });
    const int tiles = static_cast<int>(m_IconList.size());
    const int pages = PageCount(tiles);
    if (Engine::RectTransform* rect = m_Rect.Get())
        rect->SetSizeDelta({static_cast<float>(pages) * kPageWidth, rect->sizeDelta().y});
    for (int i = 0; i < tiles; ++i) m_IconList[i]->transform()->SetLocalPosition(TilePosition(i));
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::AddIndexDot, {pages});
}

}  // namespace Nimbo
