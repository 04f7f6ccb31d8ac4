// MD5 and Base64 in plain C++, for the browser build, where the crypto library's share of
// the download is far larger than these two functions need. The desktop build keeps the
// crypto library; the tests hold the two to the same bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::portable {

std::string Md5Hex(std::string_view bytes);
std::string Base64Encode(std::span<const uint8_t> bytes);
// The canonical form only, as engine::Base64Decode.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

// How many "=" end a text in the canonical form (whole groups of four, alphabet letters only,
// zero bits under the padding), or nothing when it is not; both decoders check with it.
std::optional<size_t> CanonicalBase64Padding(std::string_view text);

}  // namespace engine::portable
