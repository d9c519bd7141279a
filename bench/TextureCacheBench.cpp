/*
 * Times the disk texture pool against plain file streams moving the same pixel data, and records
 * how much the memory pool holds when it is offered twice its budget. The two disk benchmarks
 * share one set of helpers for folders, keys, textures and throughput, so each starts from an
 * empty folder and equal input. Each counts the bytes of a single pass and leaves the
 * multiplication by iterations to the report. The main function then names both to the ratio
 * runner.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/core/Application.h"
#include "framework/textures/LocalDiskTexturePool.h"
#include "framework/textures/MemoryTexturePool.h"
#include "framework/textures/TextureLoader.h"

namespace {

namespace fs = std::filesystem;
using Engine::Texture2D;
using VadevFramework::CacheLevel;

constexpr int kTextures = 200;
constexpr int kSide = 512;
constexpr double kMegabyte = 1024.0 * 1024.0;

// The process id keeps the folders of two simultaneous runs apart, and the removal clears anything
// left under the same name, so a benchmark starts empty.
fs::path BenchFolder(const char* name) {
    fs::path folder = fs::temp_directory_path() / ("nimbo-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Pads the number with zeros on the left to 32 characters: 7 becomes 31 zeros and a 7. An int has
// at most 11 characters, so the subtraction cannot wrap.
std::string KeyOf(int i) {
    std::string key = std::to_string(i);
    return std::string(32 - key.size(), '0') + key;
}

std::vector<std::shared_ptr<Texture2D>> MakeTextures() {
    std::vector<std::shared_ptr<Texture2D>> textures;
    for (int i = 0; i < kTextures; ++i) {
        auto texture = std::make_shared<Texture2D>(kSide, kSide);
        // Indices run from 0 to 199 and fit in a byte, so no two textures have the same contents.
        std::fill(texture->GetRawTextureData().begin(), texture->GetRawTextureData().end(), static_cast<uint8_t>(i));
        textures.push_back(texture);
    }
    return textures;
}

void ReportThroughput(benchmark::State& state, std::size_t bytesPerIteration) {
    // Takes the bytes of one pass, not a running total. With kIsRate the library divides the
    // counter by the elapsed time.
    const auto bytes = static_cast<std::int64_t>(bytesPerIteration) * static_cast<std::int64_t>(state.iterations());
    state.SetBytesProcessed(bytes);
    state.counters["MB_per_s"] =
        benchmark::Counter(static_cast<double>(bytes) / kMegabyte, benchmark::Counter::kIsRate);
}

// The disk cache: 200 textures of 512 x 512 RGBA written (through its
// background thread, waited for) and read back as textures.
void BM_DiskCacheWriteRead(benchmark::State& state) {
    const fs::path folder = BenchFolder("cache");
    Engine::Application::SetPersistentDataPath(folder.string());
    const auto textures = MakeTextures();
    std::size_t bytes = 0;
    {
        // The inner block destroys the pool before its folder is removed below.
        VadevFramework::LocalDiskTexturePool pool;
        for (auto _ : state) {
            // Reset on each pass, so that after the loop it holds one pass's bytes; the factor of
            // 2 further down counts the write and the read.
            bytes = 0;
            for (int i = 0; i < kTextures; ++i) pool.Cache(KeyOf(i), textures[i], CacheLevel::Cache_0);
            pool.pool().Flush();
            for (int i = 0; i < kTextures; ++i) {
                std::shared_ptr<Texture2D> read;
                if (!pool.Get(KeyOf(i), read)) state.SkipWithError("a cached texture was not read back");
                bytes += 2 * read->sizeInBytes();
                benchmark::DoNotOptimize(read);
            }
        }
    }
    ReportThroughput(state, bytes);
    fs::remove_all(folder);
}
// Wall time is needed because the pool writes on another thread, whose work the main thread's CPU
// time would miss. It also adds the "/real_time" suffix that main looks for.
BENCHMARK(BM_DiskCacheWriteRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same bytes written to plain files and read back.
void BM_PlainWriteRead(benchmark::State& state) {
    const fs::path folder = BenchFolder("plain");
    const auto textures = MakeTextures();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int i = 0; i < kTextures; ++i) {
            std::ofstream out(folder / KeyOf(i), std::ios::binary | std::ios::trunc);
            auto pixels = textures[i]->GetRawTextureData();
            out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        }
        for (int i = 0; i < kTextures; ++i) {
            // Opening at the end makes tellg return the file's size; the seek to 0 must then come
            // before the read.
            std::ifstream in(folder / KeyOf(i), std::ios::binary | std::ios::ate);
            std::vector<uint8_t> data(static_cast<std::size_t>(in.tellg()));
            in.seekg(0);
            in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
            bytes += 2 * data.size();
            benchmark::DoNotOptimize(data);
        }
    }
    ReportThroughput(state, bytes);
    fs::remove_all(folder);
}
BENCHMARK(BM_PlainWriteRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// Twice the texture loader's memory budget in 512 x 512 textures, cached one
// after another at mixed levels; prints the most the pool ever held.
void BM_MemoryCacheTwiceTheBudget(benchmark::State& state) {
    const std::int64_t budget = VadevFramework::TextureLoader::kMemoryBudget;
    const std::int64_t perTexture = kSide * kSide * 4;
    // One texture takes 512 * 512 * 4 = 1,048,576 bytes, so a budget of 64 MB, for example, would
    // give 128 textures.
    const int count = static_cast<int>(2 * budget / perTexture);
    std::int64_t peak = 0;
    for (auto _ : state) {
        VadevFramework::MemoryTexturePool pool(budget);
        for (int i = 0; i < count; ++i) {
            pool.Cache(KeyOf(i), std::make_shared<Texture2D>(kSide, kSide), VadevFramework::kCacheLevels[i % 3]);
            // Sampled after each call to Cache, across all iterations, though every iteration
            // starts with a new pool.
            peak = std::max(peak, pool.cacheSize());
        }
    }
    state.counters["peak_held_bytes"] = static_cast<double>(peak);
    state.counters["budget_bytes"] = static_cast<double>(budget);
    state.counters["within_budget"] = peak <= budget ? 1 : 0;
}
BENCHMARK(BM_MemoryCacheTwiceTheBudget)->Unit(benchmark::kMillisecond);

}  // namespace

// The ratio printed is plain time over cache time: the cache's throughput
// as a share of plain file I/O's.
int main(int argc, char** argv) {
    return NimboBench::RunWithRatios(argc, argv, {{"BM_PlainWriteRead/real_time", "BM_DiskCacheWriteRead/real_time"}});
}
