/*
 * Seals text into save file bytes and opens them again through OpenSSL. Encode turns the object
 * into compact JSON for Seal; Decode checks sizes, then the head, then the tag, and parses last.
 * Both directions must give the cipher the same nonce length, key, nonce and head, or the tag does
 * not verify. Failures come back as an Error.
 */
#include "platform/save/SaveFileCodec.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/base/CompactJson.h"

namespace Platform {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The pointer is null when OpenSSL cannot allocate, so callers test it before use.
CipherContext NewContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

// Four magic bytes and one version byte must add up to kHeadSize. Decode compares against this
// same head, so raising kVersion makes it refuse files written before.
std::string Head() {
    std::string head(SaveFileCodec::kMagic);
    head += static_cast<char>(SaveFileCodec::kVersion);
    return head;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

Engine::ErrorOr<SaveFileCodec::Key> SaveFileCodec::NewKey() {
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return Engine::Error{"no random bytes for a key"};
    return key;
}

Engine::ErrorOr<std::string> SaveFileCodec::Encode(const nlohmann::json& object, const Key& key) {
    return Seal(Engine::CompactJson(object), key);
}

Engine::ErrorOr<std::string> SaveFileCodec::Seal(std::string_view plain, const Key& key) {
    // The overhead is taken from the limit, not added to the text size, so nothing can wrap. The
    // longest text is 67108864 - 33 = 67108831 bytes, which also fits the int casts below.
    if (plain.size() > kMaximumSize - kHeadSize - kNonceSize - kTagSize)
        return Engine::Error{"the content is larger than a save file can be"};
    const std::string head = Head();
    std::string out = head;
    // Sized once, before pointers into it are taken; a later resize could leave them dangling. A
    // 100-byte text gives 133 bytes: nonce at 5, ciphertext at 17, tag at 117.
    out.resize(kHeadSize + kNonceSize + plain.size() + kTagSize);
    unsigned char* nonce = Bytes(out) + kHeadSize;
    // Drawn anew for each file, because GCM loses its protection when a nonce repeats under one
    // key.
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) return Engine::Error{"no random bytes for a nonce"};

    CipherContext context = NewContext();
    int length = 0;
    unsigned char* cipher = nonce + kNonceSize;
    // The order matters: nonce length before nonce, head (null output marks it as additional data)
    // before text, tag only after the final step. GCM does not pad, so the tag sits right behind
    // plain.size() bytes.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(head), static_cast<int>(head.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher, &length, Bytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), cipher + plain.size()) !=
            1)
        return Engine::Error{"the cipher failed"};
    return out;
}

Engine::ErrorOr<nlohmann::json> SaveFileCodec::Decode(std::string_view bytes, const Key& key) {
    if (bytes.size() > kMaximumSize) return Engine::Error{"the file is larger than a save file can be"};
    // The minimum of 33 bytes also keeps the cipherSize subtraction below from wrapping.
    if (bytes.size() < kHeadSize + kNonceSize + kTagSize) return Engine::Error{"the file is too short"};
    const std::string head = Head();
    if (bytes.substr(0, kMagic.size()) != kMagic) return Engine::Error{"the file is not a save file"};
    if (bytes.substr(0, kHeadSize) != head) return Engine::Error{"the file has an unknown format version"};

    const unsigned char* nonce = Bytes(bytes) + kHeadSize;
    const unsigned char* cipher = nonce + kNonceSize;
    const std::size_t cipherSize = bytes.size() - kHeadSize - kNonceSize - kTagSize;
    // The tag is handed over as a writable buffer.
    std::array<unsigned char, kTagSize> tag{};
    std::copy(cipher + cipherSize, cipher + cipherSize + kTagSize, tag.begin());

    std::string plain(cipherSize, '\0');
    CipherContext context = NewContext();
    int length = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(head), static_cast<int>(head.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(plain), &length, cipher, static_cast<int>(cipherSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) != 1)
        return Engine::Error{"the cipher failed"};
    // The tag is checked here; until this succeeds, the text already written to plain is
    // unverified and must not be used.
    if (EVP_DecryptFinal_ex(context.get(), Bytes(plain) + length, &length) != 1)
        return Engine::Error{"the file does not decrypt under this install's key (changed or damaged)"};

    // With exceptions off, bad syntax gives a discarded value, which is no object either, so the
    // one test below covers it along with arrays and scalars.
    nlohmann::json object = nlohmann::json::parse(plain, nullptr, false);
    if (!object.is_object()) return Engine::Error{"the decrypted text is not a JSON object"};
    return object;
}

}  // namespace Platform
