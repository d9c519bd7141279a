#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/ErrorOr.h"

namespace Platform {

// The bytes of one save file and back (docs/SAVE_FILES.md): a five-byte
// head ("NSAV" and the format version 1), a random 12-byte nonce, the JSON
// object's text encrypted with AES-256-GCM under the install's key (the head
// as additional data), and the 16-byte tag. Decode checks every size before
// it reads and accepts only a file whose tag verifies and whose text is one
// JSON object. Stateless; callable from any thread.
class SaveFileCodec {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kNonceSize = 12;
    static constexpr std::size_t kTagSize = 16;
    static constexpr std::string_view kMagic = "NSAV";
    static constexpr unsigned char kVersion = 1;
    static constexpr std::size_t kHeadSize = 5;
    // Larger files are refused unread (a save file holds settings, lists and
    // records, far below this).
    static constexpr std::size_t kMaximumSize = 64 * 1024 * 1024;

    using Key = std::array<unsigned char, kKeySize>;

    // Fails only when the random source or the cipher fails.
    static Engine::ErrorOr<std::string> Encode(const nlohmann::json& object, const Key& key);
    // The file bytes of any text (Encode seals the object's JSON text).
    static Engine::ErrorOr<std::string> Seal(std::string_view plain, const Key& key);
    static Engine::ErrorOr<nlohmann::json> Decode(std::string_view bytes, const Key& key);
    // A fresh key from the system's random source.
    static Engine::ErrorOr<Key> NewKey();
};

}  // namespace Platform
