/*
 * Computes MD5 and Base64 in plain integer arithmetic. Md5Hex feeds 64-byte blocks to Md5Block,
 * which folds each into a four-word state, and prints the final state as hexadecimal. Both Base64
 * directions pass three bytes or four characters at a time through a 24-bit group.
 * CanonicalBase64Padding guards the decoder here and the one in Digest.cpp, so a change to its
 * rules reaches both.
 */
#include "platform/system/PortableDigest.h"

#include <array>

namespace engine::portable {

namespace {

constexpr std::array<uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Four rotations per round, picked by round * 4 + i % 4: step 17 is in round 1 and uses entry 5, a
// rotation of 9. None may be 0 or 32, as RotateLeft would then shift by the full word width, which
// C++ leaves undefined.
constexpr std::array<int, 16> kShift = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

uint32_t RotateLeft(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

void Md5Block(std::array<uint32_t, 4>& state, const uint8_t* block) {
    uint32_t m[16];
    // Words are assembled low byte first whatever the host's byte order. Widening before the shift
    // keeps a high byte out of the sign bit of an int.
    for (int i = 0; i < 16; ++i)
        m[i] = uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 | uint32_t(block[4 * i + 2]) << 16 |
               uint32_t(block[4 * i + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        const int round = i / 16;
        if (round == 0) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (round == 1) {
            f = (d & b) | (~d & c);
            // The multiplier is odd, here as in the later rounds, so the sixteen steps of a round
            // read each message word exactly once: steps 16, 17 and 18 read words 1, 6 and 11.
            g = (5 * i + 1) % 16;
        } else if (round == 2) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // Uses the old a, b, c and d, so it must come before they move along. The sums are meant
        // to wrap at 32 bits.
        const uint32_t next = b + RotateLeft(a + f + kSine[i] + m[g], kShift[round * 4 + i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t whole = bytes.size() / 64 * 64;
    for (size_t at = 0; at < whole; at += 64)
        Md5Block(state, data + at);
    // The tail, a one bit, zeros, then the length in bits: one or two more blocks.
    uint8_t tail[128] = {};
    const size_t rest = bytes.size() - whole;
    for (size_t i = 0; i < rest; ++i)
        tail[i] = data[whole + i];
    tail[rest] = 0x80;
    // The 0x80 byte and the length take 9 bytes: a rest of 55 fills one block exactly, while 56
    // needs a second.
    const size_t tailSize = rest < 56 ? 64 : 128;
    const uint64_t bits = uint64_t(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 8 + i] = uint8_t(bits >> (8 * i));
    for (size_t at = 0; at < tailSize; at += 64)
        Md5Block(state, tail + at);

    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    // Low byte first again: a word of 0x67452301 prints as 01234567.
    for (uint32_t word : state)
        for (int i = 0; i < 4; ++i) {
            const uint8_t byte = uint8_t(word >> (8 * i));
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    return out;
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(4 * ((bytes.size() + 2) / 3));
    // A single byte 0x4d makes the group 0x4d0000 and so "TQ==": the absent bytes count as zero
    // bits, and "=" marks them.
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (n > 1) group |= uint32_t(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::optional<size_t> CanonicalBase64Padding(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const size_t body = text.size() - padding;
    for (size_t i = 0; i < body; ++i)
        if (Sextet(text[i]) < 0) return std::nullopt;  // also a third "=" or one in the middle
    // The bits under the padding must be zero, or two texts would decode to the same bytes.
    if (padding == 1 && (Sextet(text[body - 1]) & 0x03) != 0) return std::nullopt;
    // Two characters carry 12 bits for one byte, leaving 4 spare: "TQ==" passes since Q is 16,
    // while "TR==" fails since R is 17.
    if (padding == 2 && (Sextet(text[body - 1]) & 0x0f) != 0) return std::nullopt;
    return padding;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    const std::optional<size_t> padding = CanonicalBase64Padding(text);
    if (!padding) return std::nullopt;
    const size_t body = text.size() - *padding;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        // Padding positions enter as zero, and the bytes they make are cut off after the loop:
        // "TQ==" yields 4d 00 00, then shrinks to 4d. Sextet cannot return -1 here, as the body
        // was checked above.
        for (size_t k = 0; k < 4; ++k)
            group = group << 6 | uint32_t(i + k < body ? Sextet(text[i + k]) : 0);
        out.push_back(uint8_t(group >> 16));
        out.push_back(uint8_t(group >> 8));
        out.push_back(uint8_t(group));
    }
    out.resize(out.size() - *padding);
    return out;
}

}  // namespace engine::portable
