#include "platform/system/Digest.h"

#ifdef __EMSCRIPTEN__

// The browser build: the same bytes from plain C++, without the crypto library's weight.
#include "platform/system/PortableDigest.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
    return portable::Md5Hex(bytes);
}
std::string Base64Encode(std::span<const uint8_t> bytes) {
    return portable::Base64Encode(bytes);
}
std::string Base64Encode(std::string_view bytes) {
    return portable::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    return portable::Base64Decode(text);
}

}  // namespace engine

#else

#include <openssl/evp.h>

#include "platform/engine/Debug.h"
#include "platform/system/PortableDigest.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        Debug::LogError("digest: MD5 is not available from the crypto library");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(size * 2, '0');
    for (unsigned int i = 0; i < size; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0xf];
    }
    return out;
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
    // EVP_EncodeBlock writes a terminating NUL beyond the length it returns.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    out.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    return Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    // The decoder below strips whitespace and counts padding as zero bytes, so the shape is
    // checked first.
    const std::optional<size_t> padding = portable::CanonicalBase64Padding(text);
    if (!padding) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    if (text.empty()) return out;
    const int decoded = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<size_t>(decoded) != out.size()) return std::nullopt;
    out.resize(out.size() - *padding);  // the zero bytes it made for "=", never real zeros
    return out;
}

}  // namespace engine

#endif
