/*
 * Renders catalogue items to Base64 JPEG thumbnails on a worker thread. Request queues a job and
 * wakes Run, which takes jobs in order, renders them with the lock released and posts the answers
 * through the core. m_Lock guards the queue and the two flags. m_Wake tells the worker of a job or
 * of quitting; m_Idle tells ShutDown and WaitIdle that a job has ended.
 */
#include "platform/android/CatalogueThumbnails.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ImageConversion.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Base64.h"
#include "platform/android/MediaCatalogueFiles.h"
#include "platform/android/SimulatedMembers.h"
#include "platform/android/VideoFileDecoder.h"

namespace Platform {
namespace {

// A side the worker renders at most; larger asks are refused.
constexpr int kMaxThumbnailSide = 2048;

// The centre of `picture` cut to width:height and scaled to width x height
// (nearest pixel), as RGB24.
std::shared_ptr<Engine::Texture2D> CutAndScale(const Engine::Texture2D& picture, int width, int height) {
    const int sourceWidth = picture.width(), sourceHeight = picture.height();
    const std::size_t step = Engine::BytesPerPixel(picture.format());
    // The loop below copies three bytes from each source pixel, so formats with fewer are refused;
    // a fourth byte is dropped.
    if (step < 3) return nullptr;
    // The largest part of the picture of the asked shape.
    double cutWidth = sourceWidth, cutHeight = static_cast<double>(sourceWidth) * height / width;
    // A 1920x1080 picture asked for at 200x200 first gets a cut 1920 high, which does not fit, so
    // the cut becomes 1080x1080 and starts at left 420, top 0.
    if (cutHeight > sourceHeight) {
        cutHeight = sourceHeight;
        cutWidth = static_cast<double>(sourceHeight) * width / height;
    }
    const double left = (sourceWidth - cutWidth) / 2, top = (sourceHeight - cutHeight) / 2;
    const auto source = picture.GetRawTextureData();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        // The added half samples the middle of each target pixel: 1080 rows cut to 200 give 2.7
        // for y = 0, so row 2. The min keeps rounding from stepping past the last row.
        const int sy = std::min(sourceHeight - 1, static_cast<int>(top + (y + 0.5) * cutHeight / height));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(sourceWidth - 1, static_cast<int>(left + (x + 0.5) * cutWidth / width));
            const std::uint8_t* from = &source[(static_cast<std::size_t>(sy) * sourceWidth + sx) * step];
            std::copy(from, from + 3, &pixels[(static_cast<std::size_t>(y) * width + x) * 3]);
        }
    }
    return Engine::Texture2D::FromRawTextureData(width, height, Engine::TextureFormat::RGB24, std::move(pixels));
}

std::shared_ptr<Engine::Texture2D> VideoFrame(const std::string& path) {
    std::string reason;
    auto decoder = VideoFileDecoder::Open(path, reason);
    std::int64_t timeMs = 0;
    std::vector<std::uint8_t> pixels;
    // The order matters: the decoder must exist before its size is read, and a frame must be
    // decoded before Convert can deliver it. Converting to the decoder's own size leaves the
    // scaling to CutAndScale.
    if (!decoder || decoder->width < 1 || decoder->height < 1 || !decoder->Decode(false, timeMs) ||
        !decoder->Convert(decoder->width, decoder->height, pixels))
        return nullptr;
    return Engine::Texture2D::FromRawTextureData(decoder->width, decoder->height, Engine::TextureFormat::RGB24,
                                                 std::move(pixels));
}

std::shared_ptr<Engine::Texture2D> Picture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto picture = Engine::TextureFromFileBytes(bytes);
    return picture.ok() ? picture.TakeValue() : nullptr;
}

}  // namespace

// m_Quit is set under the lock so that the worker cannot miss it between testing its condition and
// falling asleep. The join must come before the members go, as Run uses them; without any request
// there is no thread to join.
CatalogueThumbnails::~CatalogueThumbnails() {
    ShutDown();
    {
        std::lock_guard guard(m_Lock);
        m_Quit = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
}

std::string CatalogueThumbnails::Render(const std::string& uri, int width, int height, int type) {
    const std::string path = MediaCatalogueFiles::PathOf(uri);
    // PathOf gives an empty path for an address without the file prefix. The side limit bounds the
    // RGB buffer to 2048 * 2048 * 3 = 12,582,912 bytes.
    if (path.empty() || width < 1 || height < 1 || width > kMaxThumbnailSide || height > kMaxThumbnailSide) return {};
    auto source = type == 0 ? Picture(path) : VideoFrame(path);
    auto thumbnail = source ? CutAndScale(*source, width, height) : nullptr;
    if (!thumbnail) return {};
    return Engine::Base64Encode(Engine::ImageConversion::EncodeToJPG(*thumbnail));
}

void CatalogueThumbnails::Request(std::string uri, int width, int height, int type, int index) {
    {
        std::lock_guard guard(m_Lock);
        m_Jobs.push_back({std::move(uri), width, height, type, index});
        // The new thread first takes m_Lock in Run, so it starts work only after this block has
        // ended.
        if (!m_Thread.joinable()) m_Thread = std::thread(&CatalogueThumbnails::Run, this);
    }
    m_Wake.notify_all();
}

void CatalogueThumbnails::ShutDown() {
    std::unique_lock lock(m_Lock);
    m_Jobs.clear();
    // Waiting releases the lock, which the worker needs to clear m_Busy. The thread itself stays
    // asleep in Run, so a later Request can use it again.
    m_Idle.wait(lock, [this] { return !m_Busy; });
}

void CatalogueThumbnails::WaitIdle() {
    std::unique_lock lock(m_Lock);
    // An empty queue is not enough, since the last job leaves it before it is rendered.
    m_Idle.wait(lock, [this] { return !m_Busy && m_Jobs.empty(); });
}

void CatalogueThumbnails::Run() {
    std::unique_lock lock(m_Lock);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Quit || !m_Jobs.empty(); });
        if (m_Quit) return;
        Job job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        // Set in the same locked stretch that takes the job, so a waiter never sees the job
        // neither queued nor busy.
        m_Busy = true;
        lock.unlock();
        const std::string picture = Render(job.uri, job.width, job.height, job.type);
        nlohmann::ordered_json data{{"type", job.type}, {"index", job.index}, {"arr", nullptr}};
        if (!picture.empty()) data["arr"] = picture;
        // Posted while m_Busy is still set, so ShutDown cannot return between the rendering and
        // its answer.
        m_Core->Post(MessageText("LOAD_THUMBNAIL", std::move(data)));
        lock.lock();
        m_Busy = false;
        m_Idle.notify_all();
    }
}

}  // namespace Platform
