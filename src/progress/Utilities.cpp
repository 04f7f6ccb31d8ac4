#include "progress/Utilities.h"

#include "platform/system/BuildSecrets.h"
#include "platform/system/Digest.h"

std::string_view Utilities::randomString() {
    return engine::BuildSecrets::MoneySalt();
}

std::string_view Utilities::moneyVerifyField() {
    return engine::BuildSecrets::MoneyKey();
}

std::string Utilities::Md5Sum(std::string_view text) {
    return Md5Sum(text, randomString());
}

std::string Utilities::Md5Sum(std::string_view text, std::string_view salt) {
    // The game's texts are already UTF-8, so the bytes go in as they are.
    std::string salted;
    salted.reserve(text.size() + salt.size());
    salted.append(text).append(salt);
    return engine::Md5Hex(salted);
}
