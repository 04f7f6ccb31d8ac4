// The player's car's lamps and horn, worked from the driving display: indicators that
// blink, hazard lights, headlights with two beams, reversing and brake lamps, the horn. Each
// of the four toggle buttons shows whether its light is on by its tint and opacity. It only
// swaps lamp materials, shows and hides objects and recolours the buttons; what the car
// does reaches it through RearMove and StopMove.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

class CarLights : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;
    using Material = std::shared_ptr<engine::Material>;

    // Authored with the car and the display.
    float delay = 0;                  // seconds: one full blink of the indicators
    Material lightOnMaterial;         // a lit headlamp, reversing or brake lamp
    Material lightOnMaterialPovorot;  // a lit indicator
    Material lightOffMaterial;        // any unlit lamp
    Object backLeftLightSprite, backRightLightSprite, frontLeftLightSprite, frontRightLightSprite;  // glows
    std::vector<Object> stopLightSprite;                                    // glows of the brake lamps
    std::vector<Object> rearLightSprite;                                    // glows of the reversing lamps
    Object backLeftLight, backRightLight, frontLeftLight, frontRightLight;  // indicator lamps
    Object rearLight, stopLight, frontLight;                                // lamp meshes
    Object spotlight1, spotlight2;                                          // headlight beams
    std::shared_ptr<engine::AudioClip> horn;
    engine::Ref<engine::Image> btnLeftLight, btnRightLight, btnEmergencyLight, btnFrontLight;
    engine::Color leftLightColor, rightLightColor, emergencyLightColor, frontLightColor;  // lit tints
    float alphaBtnOff = 0;  // 0..1 opacity of an unlit button
    float alphaBtnOn = 0;   // 0..1 opacity of a lit button

    void OnLeftLight();
    void OnRightLight();
    void EmergencyLight();
    void FrontLight();
    void Horn();
    void RearMove(bool on);
    void StopMove(bool on);
    void OffLeftRightLight();
    void SetBtnAlpha(engine::Image* img, float alphaBtn);

    // For the display's tests and the driving script: which lights are on.
    bool LeftOn() const { return leftLightOn; }
    bool RightOn() const { return rightLightOn; }
    bool HazardOn() const { return emergencyLightOn; }
    bool HeadlightsOn() const { return frontLightOn; }

    void Start() override;
    void Update() override;
    const engine::NameTable* Names() const override;

private:
    void Lit(engine::Image* img, const engine::Color& color);
    void Unlit(engine::Image* img);
    void Lamp(const Object& lamp, const Material& material);
    void Side(const Object& back, const Object& front, const Object& backGlow, const Object& frontGlow,
              engine::Image* button, const engine::Color& color);

    // ---- run time ----
    bool leftLightOn = false, rightLightOn = false, frontLightOn = false, emergencyLightOn = false;
    float time = 0;  // blink countdown shared by both sides
    Material lightOnMaterialInst, lightOnMaterialPovorotInst, lightOffMaterialInst;
    engine::Ref<engine::AudioSource> audioS;
};
