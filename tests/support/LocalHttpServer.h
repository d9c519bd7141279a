#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace NimboTest {

// A real HTTP server on 127.0.0.1 (a free port) for tests: add routes to
// server(), then Start(). gate() holds slow replies: a handler that calls
// gate().Pass() waits there until the test opens the gate (the destructor
// opens it, so a test never hangs on a held reply). Connections are not
// kept alive, so stopping never waits on an idle client.
class LocalHttpServer {
public:
    class Gate {
    public:
        // Called by a handler: counts the arrival, then waits until the gate is open.
        void Pass() {
            std::unique_lock lock(m_Lock);
            ++m_Arrived;
            m_Changed.notify_all();
            m_Changed.wait(lock, [this] { return m_Open; });
        }
        void Open() {
            std::lock_guard lock(m_Lock);
            m_Open = true;
            m_Changed.notify_all();
        }
        // True once `count` handlers have arrived (waits at most 20 s).
        bool WaitForArrivals(int count) {
            std::unique_lock lock(m_Lock);
            return m_Changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_Arrived >= count; });
        }

    private:
        std::mutex m_Lock;
        std::condition_variable m_Changed;
        int m_Arrived = 0;
        bool m_Open = false;
    };

    LocalHttpServer() { m_Server.set_keep_alive_max_count(1); }
    ~LocalHttpServer() {
        m_Gate.Open();
        m_Server.stop();
        if (m_Thread.joinable()) m_Thread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return m_Server; }
    Gate& gate() { return m_Gate; }

    // Returns once the server accepts requests (a stop before that would be missed).
    void Start() {
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!m_Server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + std::string(path);
    }

private:
    httplib::Server m_Server;
    Gate m_Gate;
    int m_Port = 0;
    std::thread m_Thread;
};

}  // namespace NimboTest
