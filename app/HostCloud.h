#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Platform {
class LocalCloud;
}

namespace NimboHost {

// Where the host's shell finds the cloud: the address given with --cloud
// (laid out as the local cloud lays its endpoints), else what the data
// folder's "cloud.json" or the environment configures, else a local cloud
// started on 127.0.0.1 from the sample data in `localData`. Start installs
// the endpoints and logs which cloud it chose; the local cloud, when one is
// started, lives as long as this object. Main thread only.
class HostCloud {
public:
    HostCloud();
    ~HostCloud();
    HostCloud(const HostCloud&) = delete;
    HostCloud& operator=(const HostCloud&) = delete;

    // False, with a log line, when the configuration is broken or the local cloud cannot start.
    bool Start(const std::optional<std::string>& cloudUrl, const std::string& dataFolder, const std::string& localData);

private:
    std::unique_ptr<Platform::LocalCloud> m_Local;
};

}  // namespace NimboHost
