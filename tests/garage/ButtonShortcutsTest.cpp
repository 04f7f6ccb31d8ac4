// Keys press the on-screen button a finger would: the first one that is on screen and can
// be pressed.
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "garage/ButtonShortcuts.h"
#include "platform/ui/Button.h"

using namespace garage_test;

namespace {

using ButtonShortcutsTest = GarageTest;

// Binds one key to two buttons in order, then taps it three times while the buttons are taken away
// one by one. Each listener appends its letter to a shared string, so the final text tells which
// buttons answered and in what order: n, then b, then nothing.
TEST_F(ButtonShortcutsTest, AKeyPressesTheFirstButtonOnScreen) {
    std::string pressed;
    Button *dialogNo = nullptr, *pageBack = nullptr;
    engine().Build([&] {
        GameObject& dialog = Create("Dialog");
        dialogNo = &Create("No", &dialog.transform()).AddComponent<Button>();
        dialogNo->onClick.AddListener([&] { pressed += "n"; });
        pageBack = &Create("Back").AddComponent<Button>();
        pageBack->onClick.AddListener([&] { pressed += "b"; });
        auto& keys = Create("Keys").AddComponent<ButtonShortcuts>();
        keys.shortcuts = {{"escape", "b", {dialogNo, pageBack}}};
    });
    input->Tap("escape");
    Step(2);
    // This hides the button's parent, not the button, so the shortcut must respect inactive
    // ancestors too.
    dialogNo->gameObject().transform().parent()->gameObject().SetActive(false);
    input->Tap("escape");
    Step(2);
    pageBack->interactable = false;
    input->Tap("escape");
    Step(2);
    EXPECT_EQ(pressed, "nb") << "the open dialog first, then the page; a disabled button is skipped";
}

}  // namespace
