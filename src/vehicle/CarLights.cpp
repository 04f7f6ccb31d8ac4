/*
 * Runs the car's lamps, glow sprites and horn, and tints the matching buttons on the display. The
 * indicator handlers only set flags and restart a countdown; Update does the blinking from these,
 * with one countdown for both sides, so the emergency lights flash together. Headlights, reversing
 * and brake lights switch at once and do not blink. Buttons, lamps and glows may be missing and
 * are then skipped.
 */
#include "vehicle/CarLights.h"

#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace {

void Show(const CarLights::Object& o, bool on) {
    if (o) o->SetActive(on);
}

void ShowAll(const std::vector<CarLights::Object>& list, bool on) {
    for (const auto& o : list)
        Show(o, on);
}

}  // namespace

void CarLights::Start() {
    // Every lamp change takes its material from these three, so they must be filled before a light
    // is switched.
    lightOnMaterialInst = lightOnMaterial;
    lightOnMaterialPovorotInst = lightOnMaterialPovorot;
    lightOffMaterialInst = lightOffMaterial;
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    // Keeps the new source silent until Horn plays it.
    source.playOnAwake = false;
    source.clip = horn;
    audioS = &source;
    Unlit(btnLeftLight.get());
    Unlit(btnRightLight.get());
    Unlit(btnEmergencyLight.get());
    Unlit(btnFrontLight.get());
}

void CarLights::SetBtnAlpha(engine::Image* img, float alphaBtn) {
    if (img) img->color.a = alphaBtn;
}

void CarLights::Lit(engine::Image* img, const engine::Color& color) {
    if (!img) return;
    img->color = color;
    SetBtnAlpha(img, alphaBtnOn);  // the colour's own alpha never shows
}

void CarLights::Unlit(engine::Image* img) {
    if (!img) return;
    // White removes the tint left by Lit; the alpha alone then tells an unlit button from a lit
    // one.
    img->color = engine::Color::white();
    SetBtnAlpha(img, alphaBtnOff);
}

void CarLights::Lamp(const Object& lamp, const Material& material) {
    if (!lamp) return;
    if (auto* mesh = lamp->GetComponent<engine::MeshRenderer>()) mesh->sharedMaterial = material;
}

void CarLights::Side(const Object& back, const Object& front, const Object& backGlow, const Object& frontGlow,
                     engine::Image* button, const engine::Color& color) {
    // The countdown runs from delay to 0, so a side is dark in the first half and lit in the
    // second. With a delay of 0.8 it is dark from 0.8 down to 0.4, then lit until the time falls
    // below 0.
    const bool on = time < delay * 0.5f;
    Lamp(back, on ? lightOnMaterialPovorotInst : lightOffMaterialInst);
    Lamp(front, on ? lightOnMaterialPovorotInst : lightOffMaterialInst);
    Show(backGlow, on);
    Show(frontGlow, on);
    on ? Lit(button, color) : Unlit(button);
}

void CarLights::Update() {
    // Counts on even with both sides off and may go far below zero; the handlers set it back to
    // delay, so each start begins with a full dark half.
    time -= engine::Time::deltaTime();
    if (leftLightOn) {
        if (time < 0) {
            time = delay;
        } else {
            Side(backLeftLight, frontLeftLight, backLeftLightSprite, frontLeftLightSprite, btnLeftLight.get(),
                 leftLightColor);
        }
    }
    // Reads the countdown as the left side left it: after a reset the right side is in its
    // off half this frame.
    if (rightLightOn) {
        if (time < 0) {
            time = delay;
        } else {
            Side(backRightLight, frontRightLight, backRightLightSprite, frontRightLightSprite,
                 btnRightLight.get(), rightLightColor);
        }
    }
}

// Needed whenever a side is switched off: Update stops touching that side, and a lamp caught in
// its lit half would stay lit. The flags are left to the callers.
void CarLights::OffLeftRightLight() {
    for (const Object* lamp : {&backLeftLight, &backRightLight, &frontLeftLight, &frontRightLight})
        Lamp(*lamp, lightOffMaterialInst);
    for (const Object* glow :
         {&backLeftLightSprite, &backRightLightSprite, &frontLeftLightSprite, &frontRightLightSprite})
        Show(*glow, false);
    Unlit(btnLeftLight.get());
    Unlit(btnRightLight.get());
}

void CarLights::OnLeftLight() {
    OffLeftRightLight();
    if (emergencyLightOn) {
        emergencyLightOn = false;
        // Emergency mode had set this flag too. Clearing it makes the toggle below turn the left
        // side on, so one press goes from emergency to left; otherwise the same press would switch
        // everything off.
        leftLightOn = false;
        Unlit(btnEmergencyLight.get());
    }
    rightLightOn = false;
    leftLightOn = !leftLightOn;
    time = delay;
}

// The mirror of OnLeftLight: leaving emergency mode clears the right flag, so that the toggle
// turns the right side on.
void CarLights::OnRightLight() {
    OffLeftRightLight();
    if (emergencyLightOn) {
        emergencyLightOn = false;
        rightLightOn = false;
        Unlit(btnEmergencyLight.get());
    }
    leftLightOn = false;
    rightLightOn = !rightLightOn;
    time = delay;
}

void CarLights::EmergencyLight() {
    emergencyLightOn = !emergencyLightOn;
    OffLeftRightLight();
    time = delay;
    // Both sides follow the emergency flag, so switching it off also ends a left or right signal
    // that was running before it. The emergency button itself stays lit steadily, while the two
    // side buttons blink.
    leftLightOn = rightLightOn = emergencyLightOn;
    emergencyLightOn ? Lit(btnEmergencyLight.get(), emergencyLightColor) : Unlit(btnEmergencyLight.get());
}

void CarLights::FrontLight() {
    frontLightOn = !frontLightOn;
    Lamp(frontLight, frontLightOn ? lightOnMaterialInst : lightOffMaterialInst);
    Show(spotlight1, frontLightOn);
    Show(spotlight2, frontLightOn);
    frontLightOn ? Lit(btnFrontLight.get(), frontLightColor) : Unlit(btnFrontLight.get());
}

void CarLights::Horn() {
    if (audioS) audioS->Play();
}

// Sets the state outright instead of toggling it, so repeating a call with the same value changes
// nothing.
void CarLights::RearMove(bool on) {
    Lamp(rearLight, on ? lightOnMaterialInst : lightOffMaterialInst);
    ShowAll(rearLightSprite, on);
}

void CarLights::StopMove(bool on) {
    Lamp(stopLight, on ? lightOnMaterialInst : lightOffMaterialInst);
    ShowAll(stopLightSprite, on);
}

// Only the driver's controls can be called by name; RearMove and StopMove have no entry.
const engine::NameTable* CarLights::Names() const {
    static const auto table = engine::NameTable::Of<CarLights>([](auto& t) {
        t.Message("OnLeftLight", &CarLights::OnLeftLight);
        t.Message("OnRightLight", &CarLights::OnRightLight);
        t.Message("EmergencyLight", &CarLights::EmergencyLight);
        t.Message("FrontLight", &CarLights::FrontLight);
        t.Message("Horn", &CarLights::Horn);
    });
    return &table;
}
