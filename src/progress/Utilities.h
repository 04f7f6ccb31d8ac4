// The salted digest that tells a money value the game wrote from one edited outside it.
#pragma once

#include <string>
#include <string_view>

class Utilities {
public:
    // Both are fixed for the product at build time: a device's digests are only good for the
    // salt that made them. Never log or show either.
    static std::string_view randomString();      // salt appended to every digested text
    static std::string_view moneyVerifyField();  // store key of the money's digest

    // 32 lowercase hex digits: MD5 of the UTF-8 bytes of text followed by the salt.
    static std::string Md5Sum(std::string_view text);
    // Md5Sum with a given salt (the product's salt is the only one the game uses).
    static std::string Md5Sum(std::string_view text, std::string_view salt);
};
