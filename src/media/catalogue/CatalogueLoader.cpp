/*
 * Asks the Java media catalogue for one list's thumbnails and puts each answer on its entry of the
 * shared file list. A load runs BeginLoad, then the Query calls, then AddRequest for the entries;
 * the queued LoadThumbnail routines send the requests, and the answers come back as LoadThumbnail
 * events to OnLoadThumbNail. m_Asked links the two halves: a sent request enters its index, and a
 * stored answer takes it out. m_Generation stops a routine that was still pausing when a newer
 * load began.
 */
#include "media/catalogue/CatalogueLoader.h"

#include <exception>

#include "engine/assets/Texture2D.h"
#include "engine/base/Base64.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/util/UniError.h"
#include "media/files/IFileManagerModel.h"
#include "shell/android/AndroidUtils.h"
#include "shell/message/ThumbNailMessage.h"
#include "shell/registry/ViewId.h"
#include "shell/util/IRefreshModel.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::OnEvent;
using VadevFramework::UniError;

// Seconds a request routine waits before it calls the bridge.
constexpr float kRequestPause = 0.03f;

void LogThumbnail(const std::string& info) { UniError::Log("CatalogueLoader", "OnLoadThumbNail", info); }

}  // namespace

std::shared_ptr<IRefreshModel> MediaRefreshModel() {
    return VadevFramework::Container::Resolve<IRefreshModel>(Engine::Value(static_cast<int>(ViewId::FileManagerView)));
}

// Neither queue nor bridge object exists yet: the queue comes with FetchQueue or the first
// AddRequest, the bridge object with BeginLoad or ShutDownBridge.
CatalogueLoader::CatalogueLoader(ThumbnailKind kind)
    : m_Kind(kind), m_Listeners(VadevFramework::EventSystemManager::Instance()) {}

// The lifetime token ends first, so that a routine resumed from its pause finds its watcher
// expired and leaves before it touches a member.
CatalogueLoader::~CatalogueLoader() {
    m_Life.End();
    m_Listeners.UnRegisterAll();
    if (m_Quene) m_Quene->Clear();
}

void CatalogueLoader::FetchQueue() { m_Quene = VadevFramework::TaskQueue::GetTaskQueue(m_Kind.queueName); }

// Unregistering first keeps a repeated call from registering the handler twice, which would run it
// twice for each answer.
void CatalogueLoader::ListenForThumbnails() {
    m_Listeners.UnRegister(AndroidEventID::LoadThumbnail, OnEvent::Bind<&CatalogueLoader::OnLoadThumbNail>(this));
    m_Listeners.Register(AndroidEventID::LoadThumbnail, OnEvent::Bind<&CatalogueLoader::OnLoadThumbNail>(this));
}

void CatalogueLoader::ShutDownBridge() {
    try {
        // The call needs an object to go through, so one is made here when no load has begun, as
        // when CancelLoadThumbnail comes before any BeginLoad.
        if (m_Jo.IsNull()) m_Jo = AndroidUtils::NewMediaCatalogue();
        m_Jo.Call("shutDownTreadPool");
    } catch (const std::exception& error) {
        UniError::Log("CatalogueLoader", "shutDownTreadPool", error.what());
    }
}

void CatalogueLoader::BeginLoad() {
    // Tested here because ShutDownBridge would otherwise create an object only to stop it.
    if (!m_Jo.IsNull()) ShutDownBridge();
    ++m_Generation;
    m_Asked.clear();
    try {
        m_Jo = AndroidUtils::NewMediaCatalogue();
    } catch (const std::exception& error) {
        // Drops the old object after a failure, so that the new load cannot go on with a bridge
        // that has been told to shut down.
        m_Jo = Platform::JavaObject();
        UniError::Log("CatalogueLoader", "BeginLoad", error.what());
    }
}

// A Java exception becomes an empty result, so the caller handles a failed call and an absent
// answer in the same way.
Platform::JavaString CatalogueLoader::Query(const char* method) {
    try {
        return m_Jo.Call<Platform::JavaString>(method);
    } catch (const std::exception& error) {
        UniError::Log("CatalogueLoader", method, error.what());
        return std::nullopt;
    }
}

Platform::JavaString CatalogueLoader::Query(const char* method, const std::string& argument) {
    try {
        return m_Jo.Call<Platform::JavaString>(method, argument);
    } catch (const std::exception& error) {
        UniError::Log("CatalogueLoader", method, error.what());
        return std::nullopt;
    }
}

void CatalogueLoader::ClearQueue() {
    if (m_Quene) m_Quene->Clear();
}

void CatalogueLoader::AddRequest(const std::string& uri, int index) {
    if (!m_Quene) FetchQueue();
    m_Quene->Add(LoadThumbnail(uri, m_Kind.width, m_Kind.height, m_Kind.type, index));
}

// The uri is taken by value because the routine runs on after AddRequest has returned and its
// reference may have ended.
Engine::Routine CatalogueLoader::LoadThumbnail(std::string uri, int width, int height, int type, int index) {
    const Engine::LifetimeToken::Watcher life = m_Life.Watch();
    const std::uint64_t generation = m_Generation;
    co_yield Engine::WaitForSeconds{kRequestPause};
    // The watcher is a local copy and must be tested first: once the loader is gone, reading
    // m_Generation would touch freed memory. If BeginLoad raised the generation from 3 to 4 during
    // the pause, the request is given up.
    if (life.expired() || generation != m_Generation) co_return;
    try {
        m_Jo.Call("getThumbnail", uri, std::int32_t{width}, std::int32_t{height}, std::int32_t{type},
                  std::int32_t{index});
        // Entered only once the call has returned without an exception, so a failed request leaves
        // no index waiting for an answer.
        m_Asked.insert(index);
    } catch (const std::exception& error) {
        UniError::Log("CatalogueLoader", "getThumbnail", error.what());
    }
    co_yield Engine::WaitForEndOfFrame{};
}

// Filters by payload, then type, then index. The type goes first because both lists count their
// entries from their own indices, so an index alone does not tell whose answer it is.
void CatalogueLoader::OnLoadThumbNail(int, const Engine::ObjectArray& params) {
    if (params.empty()) return;
    auto message = params[0].AsObject<ThumbNailMessage>();
    if (!message) {
        LogThumbnail("the parameter is no thumbnail answer");
        return;
    }
    if (message->type != m_Kind.type) {
        LogThumbnail("an answer of type " + std::to_string(message->type) + " is not this list's; dropped");
        return;
    }
    if (!m_Asked.contains(message->index)) {
        LogThumbnail("index " + std::to_string(message->index) + " was not asked for in this load; dropped");
        return;
    }
    StoreThumbnail(message->index, message->arr);
}

void CatalogueLoader::StoreThumbnail(int index, const std::optional<std::string>& arr) {
    auto model = VadevFramework::Container::Resolve<IFileManagerModel>();
    if (!model) return;
    auto& list = model->FileDataList();
    // With 5 entries, indices 0 to 4 pass and 5 is dropped. A null entry is refused too, since it
    // is dereferenced below.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) {
        LogThumbnail("index " + std::to_string(index) + " is outside the list of " + std::to_string(list.size()) +
                     "; dropped");
        return;
    }
    std::vector<std::uint8_t> bytes;
    if (arr) {
        auto decoded = Engine::Base64Decode(*arr);
        if (!decoded.ok()) {
            LogThumbnail("index " + std::to_string(index) + ": " + decoded.error() + "; dropped");
            return;
        }
        bytes = decoded.TakeValue();
    }
    // The index is given up only here, so the returns above leave it in m_Asked. From now on a
    // second answer for it is dropped.
    m_Asked.erase(index);
    auto texture = std::make_shared<Engine::Texture2D>(m_Kind.width, m_Kind.height);
    // Without a picture text bytes stays empty, LoadImage is skipped and the new texture is stored
    // as it is.
    if (!bytes.empty() && !texture->LoadImage(bytes))
        LogThumbnail("index " + std::to_string(index) + ": the bytes are no picture; a blank thumbnail is stored");
    const FileDataRef& entry = list[static_cast<std::size_t>(index)];
    entry->thumbnail = std::move(texture);
    if (entry->Refresh) entry->Refresh(*entry);
}

void CatalogueLoader::CancelLoadThumbnail() {
    // This test must stay ahead of every other step, so that a kept load loses neither its handler
    // nor its queue.
    if (auto refresh = MediaRefreshModel(); refresh && refresh->KeepLoadFlag()) return;
    m_Listeners.UnRegister(AndroidEventID::LoadThumbnail, OnEvent::Bind<&CatalogueLoader::OnLoadThumbNail>(this));
    ShutDownBridge();
    m_Asked.clear();
    if (m_Quene) m_Quene->Clear();
    VadevFramework::TaskQueue::RemoveTaskQueue(m_Kind.queueName);
}

void CatalogueLoader::CloseLoadThumbnail(int, const Engine::ObjectArray&) { CancelLoadThumbnail(); }

}  // namespace Nimbo
