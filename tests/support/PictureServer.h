#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "support/LocalHttpServer.h"
#include "support/TestImages.h"

namespace NimboTest {

// A local HTTP server of one real picture (a 16 x 8 RGBA PNG) and its
// failures: "/icon.png" serves it, "/slow.png" serves it once the gate is
// open, "/missing.png" is a 404, "/garbage.png" a body that is no picture,
// "/truncated.png" drops the connection halfway. hits() counts the requests
// for the three picture routes.
class PictureServer {
public:
    PictureServer() {
        const std::string png(m_Png.begin(), m_Png.end());
        auto& s = m_Server.server();
        s.Get("/icon.png", [this, png](const httplib::Request&, httplib::Response& res) {
            ++m_Hits;
            res.set_content(png, "image/png");
        });
        s.Get("/slow.png", [this, png](const httplib::Request&, httplib::Response& res) {
            ++m_Hits;
            m_Server.gate().Pass();
            res.set_content(png, "image/png");
        });
        s.Get("/garbage.png", [this](const httplib::Request&, httplib::Response& res) {
            ++m_Hits;
            res.set_content("this is no picture", "image/png");
        });
        s.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        s.Get("/truncated.png", [png](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(png.size(), "image/png", [png](size_t, size_t, httplib::DataSink& sink) {
                sink.write(png.data(), png.size() / 2);
                return false;
            });
        });
        m_Server.Start();
    }

    std::string Url(std::string_view path) const { return m_Server.Url(path); }
    LocalHttpServer::Gate& gate() { return m_Server.gate(); }
    int hits() const { return m_Hits; }

private:
    std::vector<std::uint8_t> m_Png = EncodePng(16, 8, 4);
    std::atomic<int> m_Hits{0};
    LocalHttpServer m_Server;
};

}  // namespace NimboTest
