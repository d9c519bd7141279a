#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/cloud/LocalCloud.h"
#include "store/library/LibraryTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace NimboTest {

// The store's pages over their shipped templates (the library's fixture:
// the simulated Android side, the store's registrations, the recording
// voice, the language English) and a local cloud serving what the test
// wrote: the media display of skill "application" and store records by app
// id. The app details command is recorded: each run notes its app id.
class StorePagesTest : public LibraryTest {
public:
    // The app ids of the details commands run.
    static std::vector<std::string>& DetailsOpened();

protected:
    using json = nlohmann::json;

    void SetUp() override;
    void TearDown() override;

    // A group of `items` app items titled "<type> <i>", app ids "<type>-<i>".
    static json Group(const std::string& type, const std::string& name, int items, int resourceId = 1);
    // Writes the media-display reply holding `groups`.
    void Answer(const json& groups);
    // Writes the store record of app `appId`: one package `package` at `versionCode`.
    void StoreRecord(const std::string& appId, const std::string& package, int versionCode,
                     const std::string& name = "App", std::int64_t modified = 1767225600000);
    // The live children of `parent` by element name.
    static std::vector<std::string> Names(Engine::Transform* parent);
    static std::string LastToast();
    // Frames until the cloud's answers are in and handled.
    void Settle(const std::function<bool()>& done);

    TempFolder m_Data;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
    LogCapture m_Log;
};

}  // namespace NimboTest
