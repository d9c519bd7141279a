#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "BenchSupport.h"
#include "engine/core/FrameLoop.h"
#include "platform/cloud/LocalCloud.h"
#include "shell/download/DownloadFile.h"
#include "shell/download/HttpDownload.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kFileSize = 256ll * 1024 * 1024;
constexpr double kMegabyte = 1024.0 * 1024.0;

// The resident set size of this process, in bytes (Linux).
std::int64_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6)) * 1024;
    return 0;
}

// A served folder holding one 256 MiB file, made once for both benchmarks.
struct Served {
    fs::path folder = fs::temp_directory_path() / ("nimbo-bench-" + std::to_string(::getpid()) + "-download");
    std::unique_ptr<Platform::LocalCloud> cloud;

    Served() {
        fs::remove_all(folder);
        fs::create_directories(folder / "files");
        std::ofstream out(folder / "files" / "big.apk", std::ios::binary);
        std::string block(1024 * 1024, '\0');
        for (std::int64_t written = 0; written < kFileSize; written += static_cast<std::int64_t>(block.size())) {
            for (std::size_t i = 0; i < block.size(); i += 4096) block[i] = static_cast<char>(written >> 20);
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
        cloud = std::make_unique<Platform::LocalCloud>(folder.string());
        cloud->Start();
    }
    ~Served() {
        cloud.reset();
        fs::remove_all(folder);
    }
    std::string Url() const { return cloud->BaseUrl() + "/files/big.apk"; }
    std::string Target(const char* name) const { return (folder / name).string(); }
};

Served& TheServed() {
    static Served served;
    return served;
}

void Report(benchmark::State& state, std::int64_t peakGrowth) {
    state.SetBytesProcessed(kFileSize * static_cast<std::int64_t>(state.iterations()));
    state.counters["MB_per_s"] =
        benchmark::Counter(static_cast<double>(kFileSize) / kMegabyte, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_rss_growth_MB"] = static_cast<double>(peakGrowth) / kMegabyte;
}

// The resumable downloader: probe, one ranged block to a partial file, the
// move into place; frames run while it works, as in the shell.
void BM_ResumableDownload(benchmark::State& state) {
    Served& served = TheServed();
    Engine::FrameLoop::Reset();
    std::int64_t peak = 0;
    for (auto _ : state) {
        const std::string target = served.Target("resumable.apk");
        fs::remove(target);
        auto file = std::make_shared<Nimbo::DownloadFile>(served.Url(), target);
        const std::int64_t before = ResidentBytes();
        file->AsyncLoad();
        while (file->state != Nimbo::DownloadFile::StateType::End &&
               file->state != Nimbo::DownloadFile::StateType::Pause) {
            Engine::FrameLoop::RunFrame(1.0f / 60);
            peak = std::max(peak, ResidentBytes() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // a frame's idle time, shortened
        }
        if (file->state != Nimbo::DownloadFile::StateType::End) state.SkipWithError("the download failed");
    }
    Engine::FrameLoop::Reset();
    Report(state, peak);
}
BENCHMARK(BM_ResumableDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

// The baseline: one plain libcurl transfer of the same file into a file.
void BM_PlainCurlDownload(benchmark::State& state) {
    Served& served = TheServed();
    std::int64_t peak = 0;
    for (auto _ : state) {
        const std::int64_t before = ResidentBytes();
        std::FILE* out = std::fopen(served.Target("plain.apk").c_str(), "wb");
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, served.Url().c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteToFile);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, out);
        if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("the transfer failed");
        curl_easy_cleanup(easy);
        std::fclose(out);
        peak = std::max(peak, ResidentBytes() - before);
    }
    Report(state, peak);
}
BENCHMARK(BM_PlainCurlDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

// The ratio printed is the plain transfer's time over the downloader's: the
// downloader's share of the plain transfer's speed.
int main(int argc, char** argv) {
    return NimboBench::RunWithRatios(
        argc, argv, {{"BM_PlainCurlDownload/iterations:2/real_time", "BM_ResumableDownload/iterations:2/real_time"}});
}
