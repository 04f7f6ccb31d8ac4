// The stored forms of bools, bool arrays and colours are what devices keep between versions,
// so they are pinned byte for byte here, with the damaged blocks a device can hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/Digest.h"
#include "platform/system/PrefStore.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"
#include "progress/Utilities.h"
#include "support/EngineFixture.h"

namespace {

// PrefArrays is called without naming a store, so its calls reach the one registered with the
// fixture's engine. The tests keep a reference to that store to see the raw values behind each
// call.
class PrefArraysTest : public testing_support::EngineTest {
protected:
    PrefArraysTest() : store(engine().AddService(engine::PrefStore::OpenInMemory())) {}

    // The Base64 of raw bytes, as a device might hold them.
    void StoreBytes(const std::string& key, std::vector<uint8_t> bytes) {
        store.SetString(key, engine::Base64Encode(bytes));
    }
    int Errors() const {
        int n = 0;
        // The cast lets this counter stay const although it goes through log(); the lines are only
        // read.
        for (const auto& line : const_cast<PrefArraysTest*>(this)->log().Lines())
            n += line.level == engine::LogLevel::Error;
        return n;
    }

    engine::PrefStore& store;
};

TEST_F(PrefArraysTest, BoolsAreOneAndZeroAndOnlyOneReadsTrue) {
    PrefArrays::SetBool("RateUsUse", true);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("RateUsUse", -1), 1);
    PrefArrays::SetBool("RateUsUse", false);
    EXPECT_EQ(store.GetInt("RateUsUse", -1), 0);
    // The key exists, so the default of true does not apply, and a stored 2 is not the 1 that
    // reads as true.
    store.SetInt("Car2Open", 2);
    EXPECT_FALSE(PrefArrays::GetBool("Car2Open", true));
    EXPECT_TRUE(PrefArrays::GetBool("missing", true));
    EXPECT_FALSE(PrefArrays::GetBool("missing", false));
}

// A block is the tag byte 2, a four-byte count with its lowest byte first, then the entries packed
// eight to a byte from the lowest bit up. True, false, true gives 1 + 4 = 05; nine trues fill FF
// and carry one bit into a second byte, 01. The count is needed because the last byte may be only
// partly used.
struct ArrayCase {
    std::vector<bool> entries;
    const char* stored;
};

TEST_F(PrefArraysTest, BoolArraysStoreAsTaggedPackedBlocksAndReadBack) {
    const bool T = true, F = false;
    const ArrayCase cases[] = {
        {{}, "AgAAAAA="},                               // 02 00 00 00 00
        {{T, F, T}, "AgMAAAAF"},                        // 02 03 00 00 00 05
        {{T, T, T, T, T, T, T, T, T}, "AgkAAAD/AQ=="},  // 02 09 00 00 00 FF 01
    };
    for (const ArrayCase& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_TRUE(PrefArrays::SetBoolArray("HatsSet", c.entries));
        EXPECT_EQ(store.GetString("HatsSet"), c.stored);
        EXPECT_EQ(PrefArrays::GetBoolArray("HatsSet"), c.entries);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PrefArraysTest, ReadWithDefaultKeepsTheStoredLengthAndFillsOnlyAMissingKey) {
    PrefArrays::SetBoolArray("ColorSet1", {true, false, true});
    // The length of 6 is ignored because the key exists: three entries come back, not three padded
    // with defaults.
    EXPECT_EQ(PrefArrays::GetBoolArray("ColorSet1", true, 6), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(PrefArrays::GetBoolArray("ColorSet2", true, 4), std::vector<bool>(4, true));
    EXPECT_TRUE(PrefArrays::GetBoolArray("ColorSet2", true, 0).empty());
    EXPECT_TRUE(PrefArrays::GetBoolArray("ColorSet2").empty());
    EXPECT_FALSE(store.HasKey("ColorSet2"));  // reading never writes
}

TEST_F(PrefArraysTest, AShortLastByteReadsItsMissingEntriesAsFalse) {
    // Twelve entries need two bytes, but a count of 12 is within the 8 * 1 + 7 = 15 that one byte
    // may claim, so the block is accepted. FF supplies entries 0 to 7, and 8 to 11 have no bits
    // and read false.
    StoreBytes("HatsSet", {0x02, 0x0C, 0x00, 0x00, 0x00, 0xFF});  // twelve entries, one byte
    std::vector<bool> expected(12, true);
    for (int i = 8; i < 12; ++i)
        expected[i] = false;
    EXPECT_EQ(PrefArrays::GetBoolArray("HatsSet"), expected);
    EXPECT_EQ(Errors(), 0);
}

// One stored text that must be refused, with the message expected in the log. A block of another
// type has its own message, so that a wrong key can be told from a broken block.
struct DamagedCase {
    const char* what;
    std::string stored;
    const char* error;
};

TEST_F(PrefArraysTest, ADamagedBlockLogsReadsEmptyAndStaysStored) {
    const DamagedCase cases[] = {
        {"three bytes", engine::Base64Encode(std::string("\x02\x00\x00", 3)),
         "Corrupt preference file for HatsSet"},
        {"not Base64", "Ag*AAAAF", "Corrupt preference file for HatsSet"},
        {"negative count", engine::Base64Encode(std::string("\x02\xFF\xFF\xFF\xFF\x05", 6)),
         "Corrupt preference file for HatsSet"},
        // A count of 2^31 - 1 over one stored byte must not allocate a quarter of a gigabyte.
        {"count past the bytes", engine::Base64Encode(std::string("\x02\xFF\xFF\xFF\x7F\x05", 6)),
         "Corrupt preference file for HatsSet"},
        {"count past 8 per byte + 7", engine::Base64Encode(std::string("\x02\x10\x00\x00\x00\x05", 6)),
         "Corrupt preference file for HatsSet"},
        {"a colour block", "AAAAgD8AAAA/AAAAAAAAgD8=", "HatsSet is not a boolean array"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the log for each row keeps the counts below from including errors of earlier
        // rows.
        log().Clear();
        store.SetString("HatsSet", c.stored);
        EXPECT_TRUE(PrefArrays::GetBoolArray("HatsSet").empty());
        // The default stands in for a missing key only. A damaged block reads as empty even when a
        // default length of 4 is given.
        EXPECT_TRUE(PrefArrays::GetBoolArray("HatsSet", true, 4).empty());  // the key exists
        // Each of the two reads logs once, and the total of 2 shows that no other error came with
        // them. In the row that claims 16 entries over one byte, the count is just one past the
        // limit of 15.
        EXPECT_EQ(log().Count(c.error), 2);
        EXPECT_EQ(Errors(), 2);
        // A failed read must leave the text as it was, neither erased nor replaced by an empty
        // array.
        EXPECT_EQ(store.GetString("HatsSet"), c.stored);
    }
}

TEST_F(PrefArraysTest, ABlockAtTheCountLimitStillReads) {
    // 8 entries per stored byte plus 7 is the most a block can claim.
    StoreBytes("HatsSet", {0x02, 0x0F, 0x00, 0x00, 0x00, 0x01});
    EXPECT_EQ(PrefArrays::GetBoolArray("HatsSet").size(), 15u);
    EXPECT_EQ(Errors(), 0);
}

// The block is a tag byte of 0 followed by red, green, blue and alpha. A part of 1 has the bits
// 3F800000 and is stored as 00 00 80 3F. Since this text is kept between versions, a change of
// part order or byte order would make stored colours unreadable or wrong.
TEST_F(PrefArraysTest, ColoursStoreAsFourLittleEndianFloatsUnderTheFloatTag) {
    EXPECT_TRUE(PrefArrays::SetColor("CarColor21", engine::Color(1, 0.5f, 0, 1)));
    EXPECT_EQ(store.GetString("CarColor21"), "AAAAgD8AAAA/AAAAAAAAgD8=");
    PrefArrays::SetColor("CarColor22", engine::Color(0.25f, 0.75f, 0.1f, 0.5f));
    // One tag byte and four floats make 17 bytes, which Base64 pads to six groups of three, or 24
    // characters.
    EXPECT_EQ(store.GetString("CarColor22").size(), 24u);
}

TEST_F(PrefArraysTest, KeysSpellNumbersInPlainDecimal) {
    EXPECT_EQ(PrefKeys::CarOpen(3), "Car3Open");
    EXPECT_EQ(PrefKeys::WeaponOpen(10), "Weapon10Open");
    EXPECT_EQ(PrefKeys::ColorState(2, 5), "ColorState_2_5");
    EXPECT_EQ(PrefKeys::LastPlayTime(0, 12), "LastPlayTime_0_12");
    EXPECT_EQ(PrefKeys::ColorSet(1), "ColorSet1");
    // The 2 belongs to the key's name and the 4 is the argument, so this is not a number 24.
    EXPECT_EQ(PrefKeys::CarColor2(4), "CarColor24");
}

// An engine with no PrefStore must not bring these calls down: writes report false so the caller
// can tell, and reads behave as if the key were missing.
TEST(PrefArraysWithoutStore, WritesAnswerFalseAndReadsTheirDefaults) {
    engine::Engine bare;
    EXPECT_FALSE(PrefArrays::SetBool("RateUsUse", true));
    EXPECT_FALSE(PrefArrays::SetBoolArray("HatsSet", {true}));
    EXPECT_FALSE(PrefArrays::SetColor("CarColor20", engine::Color::red()));
    EXPECT_TRUE(PrefArrays::GetBool("RateUsUse", true));
    EXPECT_EQ(PrefArrays::GetBoolArray("HatsSet", true, 3), std::vector<bool>(3, true));
}

TEST(Md5SumTest, IsThirtyTwoLowercaseHexDigitsOfTheSaltedText) {
    for (const char* text : {"", "0", "1500", "-200", "caf\xc3\xa9"}) {
        SCOPED_TRACE(text);
        const std::string digest = Utilities::Md5Sum(text);
        ASSERT_EQ(digest.size(), 32u);
        EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
        // The salt goes after the text. Putting it in front would change each digest and so disown
        // the balances already stored with one.
        EXPECT_EQ(digest, engine::Md5Hex(std::string(text) + std::string(Utilities::randomString())));
    }
    // RFC 1321's own vector, with an empty salt.
    EXPECT_EQ(Utilities::Md5Sum("abc", ""), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_NE(Utilities::Md5Sum("1500", "aaaaaaaaaa"), Utilities::Md5Sum("1500", "bbbbbbbbbb"));
}

}  // namespace
