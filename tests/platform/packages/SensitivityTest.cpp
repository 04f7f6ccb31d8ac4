// The look sensitivity: read from the store when the input component is created (0.15 when
// missing), both turn speeds following it, and kept by Save.
#include <cmath>

#include "PackageFixture.h"
#include "platform/packages/character/CharacterInput.h"
#include "platform/packages/character/CharacterMotor.h"
#include "platform/system/PrefStore.h"

namespace package_test {
namespace {

class SensitivityTest : public PackageTest {
protected:
    CharacterInput& Hunter() {
        CharacterInput* made = nullptr;
        engine().Build([&] {
            GameObject& h = Create("Hunter");
            h.AddComponent<CharacterMotor>();
            made = &h.AddComponent<CharacterInput>();
        });
        return *made;
    }
    CharacterMotor& Motor(CharacterInput& in) { return *in.GetComponent<CharacterMotor>(); }
};

TEST_F(SensitivityTest, ReadFromTheStoreWhenCreated) {
    struct Row {
        const char* name;
        bool stored;
        float value;
        float expected;
    } rows[] = {{"missing", false, 0, 0.15f},
                {"stored", true, 0.4f, 0.4f},
                // Edited or damaged values read as the default: the camera must never turn by NaN.
                {"infinite (1e300 in the file)", true, INFINITY, 0.15f},
                {"far past the slider", true, 1e30f, 0.15f},
                {"not a number", true, NAN, 0.15f},
                {"negative", true, -1, 0.15f}};
    auto& store = engine().AddService(PrefStore::OpenInMemory());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        store.DeleteAll();
        if (r.stored) store.SetFloat("Sensitivity", r.value);
        CharacterInput& in = Hunter();
        EXPECT_FLOAT_EQ(in.sensitivity(), r.expected);
        EXPECT_FLOAT_EQ(Motor(in).turnSpeedX, r.expected * in.turnPerSensitivity);
        EXPECT_FLOAT_EQ(Motor(in).turnSpeedY, r.expected * in.turnPerSensitivity);
        Destroy(in.gameObject());
        Step(1, kStep);
    }
}

TEST_F(SensitivityTest, TheSliderSetsBothTurnSpeedsAndSaveWritesTheFileAtOnce) {
    auto& store = engine().AddService(PrefStore::Open(dataDir()));
    CharacterInput& in = Hunter();
    in.SetSensitivity(0.3f);
    EXPECT_FLOAT_EQ(Motor(in).turnSpeedX, 0.3f * in.turnPerSensitivity);
    EXPECT_FLOAT_EQ(Motor(in).turnSpeedY, 0.3f * in.turnPerSensitivity);
    EXPECT_FALSE(store.HasKey("Sensitivity"));  // moving the slider alone stores nothing
    in.Save();
    EXPECT_FALSE(store.HasPendingChanges());  // on disk now, not at the end of the frame
    auto reopened = PrefStore::Open(dataDir());
    EXPECT_FLOAT_EQ(reopened->GetFloat("Sensitivity", 0), 0.3f);
}

}  // namespace
}  // namespace package_test
