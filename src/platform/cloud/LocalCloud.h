#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace Platform {

// A stand-in for the maker's cloud, served on 127.0.0.1 at a free port from
// a folder of sample data, so that the shell's store, media and avatar
// queries and its downloads work with no cloud configured. Every endpoint
// kind answers under any mode prefix ("/release", "/dev", "/pre", "/test"),
// as CloudEndpoints::Local lays them out:
//
//   GET  <mode>/ar/out/storeApp/previewStoreAppInfo/<appId>/<language>
//   GET  <mode>/ar/out/storeApp/getStoreAppInfoByPath/<language>?path=<package>
//        store records: store/<appId>.json holds the record's "data"; the
//        reply wraps it in the AR service's envelope; an unknown app is 404
//   POST <mode>/mobile/v2.1/media/display
//        media/<skillId>.json, else media/default.json, as the whole reply
//   GET  <mode>/cloud/v1/api/resources/figures   avatar/figures.json, each
//        "fileUrl" that names a file of files/ given its MD5 as "fileMd5"
//   POST <mode>/cloud/v1/api/figures             {"code":0,...,"resultCode":"0"};
//        the body is kept as avatar/uploaded_figure.json (the last one)
//        both need an "Authorization: Bearer <token>" header, else 401
//   GET  /files/<path>   files/<path> (a name, up to two folders deep), with
//        byte ranges (206 and Content-Range)
//
// "{{base}}" in a served JSON text reads as the server's own address, so
// that records can point at its files. Faults (for tests) bend the file
// replies. Requests are recorded for tests. The server runs on its own
// threads; every method may be called from any thread.
class LocalCloud {
public:
    // Where the last uploaded figure is kept, under the data folder.
    static constexpr const char* kUploadedFigure = "avatar/uploaded_figure.json";

    struct Faults {
        int errorStatus = 0;           // every reply has this status (0: none)
        bool noLength = false;         // file replies are chunked, without a length
        bool ignoreRange = false;      // file replies are whole (200), whatever the range asked
        std::int64_t dropAfter = -1;   // a file reply's connection is cut after this many bytes (-1: never)
        std::int64_t holdAfter = -1;   // a file reply waits after this many bytes until Release() (-1: never)
        std::string figureReply = {};  // the figure upload's reply instead of the usual one (empty: the usual)
    };

    struct Request {
        std::string method;
        std::string path;  // as sent: still percent-encoded, with the query
        HttpHeaders headers;
        std::string body;
        std::string range;  // the Range header, when there was one
    };

    explicit LocalCloud(std::string dataFolder);
    ~LocalCloud();
    LocalCloud(const LocalCloud&) = delete;
    LocalCloud& operator=(const LocalCloud&) = delete;

    // Starts serving; false (with a log line) when no port could be had.
    bool Start();
    // "http://127.0.0.1:<port>".
    std::string BaseUrl() const;

    void SetFaults(const Faults& faults);
    // Lets held file replies go on.
    void Release();
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Platform
