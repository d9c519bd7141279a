/*
 * Turns textures into a head and raw pixels for the file pool and back again. Cache encodes on the
 * calling thread and queues the write; Get has the pool check the head against the file's length
 * before the pixels are read, then rebuilds the texture. Both directions share the digit layout of
 * PutSize and ReadSize, so these must change together.
 */
#include "framework/textures/LocalDiskTexturePool.h"

#include "engine/core/Application.h"
#include "framework/util/UniError.h"

namespace VadevFramework {
namespace {

constexpr int kEncodableSize = 256'000;  // the first digit byte holds at most 255 thousands

// Stores numbers, not characters: 1920 becomes 1, 9, 2, 0, and 12345 becomes 12, 3, 4, 5. The
// value must be from 0 to 255,999, or the first byte wraps.
void PutSize(int value, std::uint8_t* digits) {
    digits[0] = static_cast<std::uint8_t>(value / 1000);
    digits[1] = static_cast<std::uint8_t>(value % 1000 / 100);
    digits[2] = static_cast<std::uint8_t>(value % 100 / 10);
    digits[3] = static_cast<std::uint8_t>(value % 10);
}

// -1 when a digit byte other than the first is not a digit.
int ReadSize(const std::uint8_t* digits) {
    // The first byte is left out because it may hold more than 9 thousands.
    if (digits[1] > 9 || digits[2] > 9 || digits[3] > 9) return -1;
    return digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
}

}  // namespace

LocalDiskTexturePool::LocalDiskTexturePool()
    : m_Pool(std::filesystem::path(Engine::Application::persistentDataPath()) / "TextureCache", kMaxMemory) {}

bool LocalDiskTexturePool::GenerateByteData(const Engine::Texture2D& tex, std::vector<std::uint8_t>& head,
                                            std::vector<std::uint8_t>& buffer) {
    if (tex.isDestroyed() || tex.width() >= kEncodableSize || tex.height() >= kEncodableSize) return false;
    head.assign(kHeadLength, 0);
    PutSize(tex.width(), &head[0]);
    PutSize(tex.height(), &head[4]);
    head[8] = static_cast<std::uint8_t>(tex.format());
    auto pixels = tex.GetRawTextureData();
    // Copies the pixels, so the queued write does not depend on the texture living on.
    buffer.assign(pixels.begin(), pixels.end());
    return true;
}

std::optional<std::size_t> LocalDiskTexturePool::AnnouncedDataLength(std::span<const std::uint8_t> head) {
    if (head.size() != kHeadLength) return std::nullopt;
    const int width = ReadSize(&head[0]);
    const int height = ReadSize(&head[4]);
    const std::size_t pixelSize = Engine::BytesPerPixel(static_cast<Engine::TextureFormat>(head[8]));
    // The lower bound also catches the -1 that ReadSize returns for a bad digit.
    if (width < 1 || height < 1 || width > Engine::Texture2D::kMaxSize || height > Engine::Texture2D::kMaxSize ||
        pixelSize == 0)
        return std::nullopt;
    // Multiplied as size_t rather than int; a 256 by 128 texture at 4 bytes a pixel gives 131,072.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * pixelSize;
}

std::shared_ptr<Engine::Texture2D> LocalDiskTexturePool::ReadByteData(std::span<const std::uint8_t> head,
                                                                      std::vector<std::uint8_t>&& data) {
    // An absent length equals no number, so a bad head is refused here too.
    if (AnnouncedDataLength(head) != data.size()) return nullptr;
    auto tex = Engine::Texture2D::FromRawTextureData(ReadSize(&head[0]), ReadSize(&head[4]),
                                                     static_cast<Engine::TextureFormat>(head[8]), std::move(data));
    if (tex) tex->Apply();
    return tex;
}

void LocalDiskTexturePool::Cache(const std::string& key, const std::shared_ptr<Engine::Texture2D>& tex,
                                 CacheLevel level) {
    if (key.empty() || !tex) return;
    std::vector<std::uint8_t> head, buffer;
    if (!GenerateByteData(*tex, head, buffer)) return;
    m_Pool.Set(key, std::move(head), std::move(buffer), level);
}

bool LocalDiskTexturePool::Get(const std::string& key, std::shared_ptr<Engine::Texture2D>& tex) {
    std::vector<std::uint8_t> head, data;
    // Stays true unless the head check refuses a file, which sets a bad file apart from a plain
    // miss, since the pool returns false for both.
    bool announced = true;
    const bool found =
        m_Pool.Get(key, kHeadLength, head, data, [&announced](std::span<const std::uint8_t> h, std::uint64_t length) {
            announced = AnnouncedDataLength(h) == length;
            return announced;
        });
    std::shared_ptr<Engine::Texture2D> read = found ? ReadByteData(head, std::move(data)) : nullptr;
    if (!read) {
        // A miss, or a read that failed after the head was accepted, leaves the files alone; only
        // contents that cannot be a texture are deleted. The caller's tex is unchanged whenever
        // the result is false.
        if (found || !announced) {
            UniError::Log("LocalDiskTexturePool", "Get",
                          "Cache file " + key + " does not hold the texture its head announces, discarded");
            m_Pool.Delete(key);
        }
        return false;
    }
    tex = std::move(read);
    return true;
}

}  // namespace VadevFramework
