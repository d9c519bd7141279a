#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "engine/routines/Routine.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/tasks/TaskQueue.h"
#include "platform/java/JavaObject.h"

namespace Nimbo {

class IFileManagerModel;
class IRefreshModel;

// What sets a list's thumbnails apart: its task queue, the size it asks
// for and the answer's type (1 video, 0 photo).
struct ThumbnailKind {
    const char* queueName;
    int width;
    int height;
    int type;
};

inline constexpr ThumbnailKind kVideoThumbnails{"VideoListTask", 400, 226, 1};
inline constexpr ThumbnailKind kPhotoThumbnails{"PhotoListTask", 128, 128, 0};

// The catalogue loads of one media list (the video list, the photo list):
// the current catalogue bridge object `jo`, the task queue whose routines
// ask for the thumbnails one after another, and the handler that stores
// each answer on its entry of the shared model's FileDataList and tells the
// entry's row.
//
// Every load is a generation of its own: BeginLoad first tells the old
// bridge object to stop its workers ("shutDownTreadPool"), then makes a new
// one and forgets what the old load asked. An answer is taken only for an
// index this load has asked for and not yet been answered, of this list's
// type; any other (a late answer of an earlier load, another list's), an
// index outside the list and text that is not Base64 are logged and
// dropped. A null picture, or bytes that are no picture, store a blank
// texture of the kind's size and still refresh the row.
//
// The keep-loaded rule: CancelLoadThumbnail does nothing while refresh
// model 17's KeepLoadFlag is set, so the handler stays registered and the
// queue keeps asking while the player or viewer is open. Main thread only.
class CatalogueLoader {
public:
    explicit CatalogueLoader(ThumbnailKind kind);
    ~CatalogueLoader();
    CatalogueLoader(const CatalogueLoader&) = delete;
    CatalogueLoader& operator=(const CatalogueLoader&) = delete;

    // Fetches the task queue by name (the view was created).
    void FetchQueue();
    // Registers OnLoadThumbNail for LoadThumbnail; once only.
    void ListenForThumbnails();
    // A new load: the old bridge's workers stopped, a new bridge object, nothing asked yet.
    void BeginLoad();
    // A catalogue call on the current bridge object; none (with a log line) when it fails.
    Platform::JavaString Query(const char* method);
    Platform::JavaString Query(const char* method, const std::string& argument);
    // Clears the queue (a load's step before it adds its entries' requests).
    void ClearQueue();
    // Adds the request routine of one entry to the queue.
    void AddRequest(const std::string& uri, int index);

    Engine::Routine LoadThumbnail(std::string uri, int width, int height, int type, int index);
    void OnLoadThumbNail(int key, const Engine::ObjectArray& params);
    void CancelLoadThumbnail();
    void CloseLoadThumbnail(int key, const Engine::ObjectArray& params);

    const Platform::JavaObject& jo() const { return m_Jo; }
    const std::shared_ptr<VadevFramework::TaskQueue>& Quene() const { return m_Quene; }

private:
    void ShutDownBridge();
    void StoreThumbnail(int index, const std::optional<std::string>& arr);

    ThumbnailKind m_Kind;
    Platform::JavaObject m_Jo;
    std::shared_ptr<VadevFramework::TaskQueue> m_Quene;
    VadevFramework::EventRegisterHelper m_Listeners;
    std::uint64_t m_Generation = 0;
    std::set<int> m_Asked;  // indices of this load asked for and not yet answered
    Engine::LifetimeToken m_Life;
};

// The refresh flags the media lists, the player and the viewer share (name 17).
std::shared_ptr<IRefreshModel> MediaRefreshModel();

}  // namespace Nimbo
