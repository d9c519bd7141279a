#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/android/AndroidSideCore.h"

namespace Platform {

// The thumbnail worker of one catalogue object: requests queue up and are
// rendered one after another on its own thread (a video's first frame or
// the picture, centre-cut to the asked shape, scaled to the asked size,
// JPEG-encoded, Base64'd) and each answered through the core as
// "LOAD_THUMBNAIL" {"type", "index", "arr"}; "arr" is null when the item
// cannot be read. ShutDown drops the waiting requests and returns only once
// the one being rendered is finished or dropped, so nothing of the requests
// made before it is posted afterwards. The thread starts with the first
// request and ends with ShutDown or the destructor. Request and ShutDown
// belong to the bridge's calling thread; WaitIdle to any thread.
class CatalogueThumbnails {
public:
    explicit CatalogueThumbnails(std::shared_ptr<AndroidSideCore> core) : m_Core(std::move(core)) {}
    ~CatalogueThumbnails();
    CatalogueThumbnails(const CatalogueThumbnails&) = delete;
    CatalogueThumbnails& operator=(const CatalogueThumbnails&) = delete;

    void Request(std::string uri, int width, int height, int type, int index);
    void ShutDown();
    // Returns once every request is answered. For tests.
    void WaitIdle();

    // The picture of one request, Base64'd; empty when the item cannot be read.
    static std::string Render(const std::string& uri, int width, int height, int type);

private:
    struct Job {
        std::string uri;
        int width = 0;
        int height = 0;
        int type = 0;
        int index = 0;
    };
    void Run();

    std::shared_ptr<AndroidSideCore> m_Core;
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<Job> m_Jobs;
    std::thread m_Thread;
    bool m_Quit = false;
    bool m_Busy = false;
};

}  // namespace Platform
