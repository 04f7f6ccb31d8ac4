/*
 * Holds the portable digest functions against the library-backed ones: both get the same input and
 * must give the same output. Valid data goes through MD5 and Base64 in both directions, then
 * malformed Base64 must get the same answer from both decoders.
 */
#include "platform/system/PortableDigest.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/system/Digest.h"

namespace {

// Lengths around the 55/56/64-byte edges of MD5's padding, Base64's three remainders, and
// random bytes: the browser build's plain versions must give the crypto library's bytes.
std::vector<std::string> Inputs() {
    std::vector<std::string> out = {
        "", "a", "abc", "message digest", "ridgeback:12345", std::string(1, '\0')};
    // The fixed seed yields the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    // MD5 appends one marker byte and an 8-byte length: 55 + 9 fills a 64-byte block, while 56
    // needs a second one. 119 and 120 repeat that edge one block later.
    for (size_t length : {1u, 2u, 3u, 4u, 54u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u}) {
        std::string s(length, '\0');
        for (char& c : s)
            c = static_cast<char>(rng() & 0xff);
        out.push_back(s);
    }
    return out;
}

TEST(PortableDigest, GivesTheCryptoLibrarysBytes) {
    for (const std::string& input : Inputs()) {
        SCOPED_TRACE(input.size());
        EXPECT_EQ(engine::portable::Md5Hex(input), engine::Md5Hex(input));
        const std::span bytes(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        const std::string encoded = engine::Base64Encode(bytes);
        EXPECT_EQ(engine::portable::Base64Encode(bytes), encoded);
        EXPECT_EQ(engine::portable::Base64Decode(encoded), engine::Base64Decode(encoded));
        // Compared with the original bytes too, since two decoders could agree on a wrong result.
        EXPECT_EQ(engine::portable::Base64Decode(encoded), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
}

TEST(PortableDigest, RefusesWhatTheLibraryRefuses) {
    for (const char* text : {"A", "AB=", "A===", "QQ=A", "QR==", "QUI=x", "Q Q==", "QUJD\n", "====", "QUJ="})
        EXPECT_EQ(engine::portable::Base64Decode(text), engine::Base64Decode(text)) << text;
}

}  // namespace
