#include "platform/system/Digest.h"

#include <gtest/gtest.h>

#include <random>

using engine::Base64Decode;
using engine::Base64Encode;
using engine::Md5Hex;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

struct Md5Case {
    const char* input;
    const char* hex;
};
// The test suite of RFC 1321, appendix A.5.
const Md5Case kMd5Cases[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(DigestTest, Md5MatchesTheReferenceVectors) {
    for (const auto& c : kMd5Cases)
        EXPECT_EQ(Md5Hex(c.input), c.hex) << '"' << c.input << '"';
}

TEST(DigestTest, Md5DigestsEveryByteIncludingZerosAndUtf8) {
    // Bytes below 16 print with a leading zero; the digest of "\0" starts with 93 b8 85 ad.
    EXPECT_EQ(Md5Hex(std::string_view("\0", 1)), "93b885adfe0da089cdf634904fd59f71");
    EXPECT_NE(Md5Hex("1500"), Md5Hex(std::string_view("1500\0", 5)));
    EXPECT_EQ(Md5Hex("\xd0\xb4").size(), 32u);  // UTF-8 text is just bytes
}

struct Base64Case {
    std::string_view bytes;
    const char* text;
};
// RFC 4648 section 10, then the packed-array blocks the saved progress actually holds.
const Base64Case kBase64Cases[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string_view("\x02\x03\x00\x00\x00\x05", 6), "AgMAAAAF"},
    {std::string_view("\x02\x09\x00\x00\x00\xff\x01", 7), "AgkAAAD/AQ=="},  // "=" is not a zero byte
    {std::string_view("\x02\x00\x00\x00\x00", 5), "AgAAAAA="},
    {std::string_view("\x00\x00\x00", 3), "AAAA"},  // real zeros stay
    {"\xfb\xff", "+/8="},
};

TEST(DigestTest, Base64MatchesTheReferenceVectorsBothWays) {
    for (const auto& c : kBase64Cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Encode(Bytes(c.bytes)), c.text);
        const auto decoded = Base64Decode(c.text);
        ASSERT_TRUE(decoded.has_value()) << c.text;
        EXPECT_EQ(*decoded, Bytes(c.bytes)) << c.text;
    }
}

TEST(DigestTest, Base64RefusesEverythingButTheCanonicalForm) {
    const char* bad[] = {
        "Zg",                // length not a multiple of 4
        "Zg=",               //
        "Zm9vY",             //
        "Zm9v\n",            // a line break
        " Zm9v",             // leading whitespace, which the library would strip
        "Zm9v    ",          // trailing whitespace
        "Zm 9",              // inner whitespace
        "Zm9-",              // URL-safe alphabet
        "Zm9_",              //
        "Zm9*",              // outside any alphabet
        "Z===",              // three "="
        "====",              //
        "Zg==Zg==",          // padding in the middle
        "Z=g=",              //
        "Zh==",              // bits under the padding set
        "Zm9=",              //
        "Zm8=Zm8=",          //
        "\xd0\xb4\xd0\xb4",  // not ASCII at all
    };
    for (const char* text : bad)
        EXPECT_FALSE(Base64Decode(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(Base64Decode(std::string_view("Zm\0v", 4)).has_value());
}

TEST(DigestTest, Base64RoundTripsEveryLengthAndByte) {
    std::mt19937 rng(5);
    for (size_t length = 0; length < 300; ++length) {
        std::vector<uint8_t> bytes(length);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(rng());
        const std::string text = Base64Encode(bytes);
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        const auto back = Base64Decode(text);
        ASSERT_TRUE(back.has_value()) << length;
        EXPECT_EQ(*back, bytes);
    }
}

}  // namespace
