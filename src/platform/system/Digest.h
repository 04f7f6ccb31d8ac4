// MD5 and Base64 as the saved progress uses them: the money's digest is MD5 in lowercase
// hexadecimal, and the packed arrays are Base64 of the standard alphabet with "=" padding and
// no line breaks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// 32 lowercase hexadecimal digits of the MD5 digest of the bytes; empty (and logged) only if
// the crypto library refuses MD5 altogether.
std::string Md5Hex(std::string_view bytes);

std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);

// Only the canonical form decodes: a length that is not a multiple of 4, a character outside
// the alphabet (whitespace included), misplaced or excess "=", or stray bits under the padding
// give nullopt, never a guess.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
