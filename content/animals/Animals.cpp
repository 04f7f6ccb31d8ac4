/*
 * Makes a template for each species that fills an empty root object with model, body, box,
 * behaviour and, for dangerous species, the strike. Speeds, award and ranges come from one
 * constant table; size and mass come from the model builder. The first animal of a species builds
 * the model from its parts and folds it into a cache kept per engine, and later ones reuse that
 * mesh, shape and rule set. Clips hold only a name, a length and a wrap mode, while the movement
 * sits in pose rules stored under the same names. The `AnimalClip` names therefore tie clips,
 * rules and behaviour fields together and must agree in all three.
 */
#include "content/animals/Animals.h"

#include <array>
#include <map>
#include <memory>

#include "content/animals/AnimalModels.h"
#include "content/common/BakedParts.h"
#include "hunt/AnimalStrike.h"
#include "hunt/Enemy2.h"
#include "hunt/Enemy3.h"
#include "platform/animation/Animation.h"
#include "platform/animation/PoseRig.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace content {

using engine::GameObject;
using engine::PoseChannel;
using engine::PoseMotion;
using engine::PoseShape;

namespace {

// Bigger and more dangerous pays more; the runners are the fast ones.
constexpr std::array<SpeciesInfo, 16> kSpecies = {{
    {Animal::rabbit, 1.5f, 6.0f, 500, false, 0, 0},
    {Animal::fox, 2.0f, 7.0f, 1000, false, 0, 0},
    {Animal::wolf, 3.0f, 8.5f, 4000, true, 12, 2.0f},
    {Animal::stag, 2.5f, 8.0f, 3500, false, 0, 0},
    {Animal::bear, 2.0f, 6.0f, 8000, true, 10, 2.8f},
    {Animal::elephant, 1.5f, 5.0f, 12000, true, 14, 4.5f},
    {Animal::hippopotamus, 1.5f, 5.0f, 6000, true, 10, 3.5f},
    {Animal::lion, 2.5f, 8.0f, 9000, true, 15, 2.8f},
    {Animal::rhinoceros, 1.8f, 6.5f, 10000, true, 14, 3.5f},
    {Animal::zebra, 2.5f, 8.0f, 3000, false, 0, 0},
    {Animal::gazelle, 2.5f, 9.0f, 2000, false, 0, 0},
    {Animal::hyena, 2.5f, 7.5f, 4000, true, 12, 2.2f},
    {Animal::buffalo, 2.0f, 6.5f, 7000, true, 12, 3.2f},
    {Animal::giraffe, 2.0f, 6.0f, 5000, false, 0, 0},
    {Animal::cheetah, 3.0f, 11.0f, 6500, true, 14, 2.2f},
    {Animal::leopard, 3.0f, 9.0f, 6000, true, 13, 2.3f},
}};

// The legs are paired by diagonals, front left with back right, and each pair is handed to the
// gaits as one group.
constexpr const char* kLegsA[] = {"Body/LegFL", "Body/LegBR"};
constexpr const char* kLegsB[] = {"Body/LegFR", "Body/LegBL"};

using Rules = decltype(engine::PoseRig::rules);

// Writes one rule for each `AnimalClip` name. Assigning by key means a second call replaces these
// six and leaves other entries alone.
void AddRules(Rules& rules, const AnimalShape& shape) {
    const std::vector<std::string> a(std::begin(kLegsA), std::end(kLegsA));
    const std::vector<std::string> b(std::begin(kLegsB), std::end(kLegsB));
    // The breath grows with the animal: a height of 2 gives 0.01 + 0.01 = 0.02.
    rules[AnimalClip::idle] = engine::PoseRules::Breathe("Body", 0.01f + shape.bounds.y * 0.005f);
    engine::PoseRule lookAbout = engine::PoseRules::Breathe("Body");
    // After the shape come amount, cycles, phase and ramp end: here 35 degrees to each side, in
    // one slow cycle.
    lookAbout.motions.push_back({"Body/Head", PoseChannel::TurnY, PoseShape::Swing, 35, 1, 0, 1});
    rules[AnimalClip::idle2] = lookAbout;
    engine::PoseRule walk = engine::PoseRules::Walk(a, b, 25, 1);
    walk.motions.push_back({"Body/Head", PoseChannel::TurnX, PoseShape::Swing, 4, 2, 0, 1});
    rules[AnimalClip::walk] = walk;
    rules[AnimalClip::run] = engine::PoseRules::Run(a, b, "Body", 40, 2);
    // Rolls onto its side and sinks to the ground.
    engine::PoseRule death = engine::PoseRules::TipOver("Body", 90, 0.5f);
    // Minus is down. A hip height of 1 sinks by 0.7, not the full height, because the torso lying
    // on its side still has thickness.
    death.motions.push_back(
        {"Body", PoseChannel::MoveY, PoseShape::Ramp, -shape.hipHeight * 0.7f, 1, 0, 0.5f});
    // Limp, not stiff: the forelegs fold back, the hind legs reach forward a little, the head
    // sags towards the ground.
    for (const char* leg : {"Body/LegFL", "Body/LegFR"})
        death.motions.push_back({leg, PoseChannel::TurnX, PoseShape::Ramp, 28, 1, 0, 0.7f});
    for (const char* leg : {"Body/LegBL", "Body/LegBR"})
        death.motions.push_back({leg, PoseChannel::TurnX, PoseShape::Ramp, -18, 1, 0, 0.7f});
    // The ramps end one after another, the body at 0.5, the legs at 0.7 and the head at 0.8, so
    // the head settles last.
    death.motions.push_back({"Body/Head", PoseChannel::TurnX, PoseShape::Ramp, 25, 1, 0, 0.8f});
    rules[AnimalClip::death] = death;
    // A lunge with the head thrown down and up.
    engine::PoseRule attack;
    // The lunge scales with body length: an animal 2 long is thrown 0.3 forward and comes back,
    // since a pulse returns to rest.
    attack.motions.push_back({"Body", PoseChannel::MoveZ, PoseShape::Pulse, shape.bounds.z * 0.15f, 1, 0, 1});
    attack.motions.push_back({"Body/Head", PoseChannel::TurnX, PoseShape::Pulse, 30, 1, 0, 1});
    // Both forelegs get the same turn, so they reach forward together instead of alternating as in
    // a gait.
    attack.motions.push_back({"Body/LegFL", PoseChannel::TurnX, PoseShape::Pulse, -35, 1, 0, 1});
    attack.motions.push_back({"Body/LegFR", PoseChannel::TurnX, PoseShape::Pulse, -35, 1, 0, 1});
    rules[AnimalClip::attack] = attack;
}

// A species' model folded once per engine: every animal of it builds only the hinges its
// rules move, each drawing one shared mesh, and poses them by one shared set of rules.
struct FoldedSpecies {
    // The shape is kept beside the mesh because later animals skip `BuildAnimalModel` but still
    // need its bounds and mass.
    struct Entry {
        BakedModel model;
        AnimalShape shape;
        std::shared_ptr<const Rules> rules;
    };
    // A map keeps its entries in place when others are added, so a reference to one species' entry
    // outlives the arrival of the next species.
    std::map<Animal, Entry> bySpecies;
};

// Returns a reference into the cache. `myself` must come in without children of its own, since the
// first build of a species destroys all it finds there.
const FoldedSpecies::Entry& BuildFoldedModel(GameObject& myself, Animal animal) {
    auto& cache = engine::Engine::Current().Local<FoldedSpecies>().bySpecies;
    auto it = cache.find(animal);
    if (it == cache.end()) {
        // The first animal of its kind builds the whole model, folds it, and drops the parts.
        const AnimalShape shape = BuildAnimalModel(myself, animal);
        auto rules = std::make_shared<Rules>();
        AddRules(*rules, shape);
        // Gathered from the rules themselves, so a hinge named by a new motion is kept without
        // another list to update. Names repeat, as "Body" occurs in several rules.
        std::vector<std::string> moved;
        for (const auto& [clip, rule] : *rules)
            for (const engine::PoseMotion& m : rule.motions)
                moved.push_back(m.part);
        // The fold reads the parts under `myself`, so it has to come before they are destroyed.
        it = cache.emplace(animal, FoldedSpecies::Entry{BakeParts(myself, moved), shape, rules}).first;
        // The children are copied to a list first, because destroying them changes the one being
        // walked.
        const std::vector<engine::Transform*> parts = myself.transform().Children();
        for (engine::Transform* part : parts)
            engine::Engine::Current().DestroyImmediate(part->gameObject());
    }
    // The first animal goes through this too, so it ends up with the same hinges and mesh as the
    // rest of its kind.
    BuildBaked(myself, it->second.model);
    return it->second;
}

}  // namespace

// Fills the rig's own rules, for a model not made by `AnimalTemplate`, which hands out the shared
// set instead.
void AddAnimalRules(engine::PoseRig& rig, const AnimalShape& shape) {
    AddRules(rig.rules, shape);
}

// The row is picked by the enum's number, so the table must stay in enum order. A number outside 0
// to 15 gives row 0, the rabbit.
const SpeciesInfo& Species(Animal animal) {
    const int i = static_cast<int>(animal);
    return kSpecies[i >= 0 && i < 16 ? i : 0];
}

// Strike and charge ranges are not copied here; `AnimalTemplate` puts them on the `AnimalStrike`
// component.
void AuthorAnimal(EnemyFields& fields, const SpeciesInfo& species) {
    fields.animal = species.animal;
    fields.walkSpeed = species.walkSpeed;
    fields.runSpeed = species.runSpeed;
    fields.moneyAward = species.moneyAward;
    // The names are made once and shared by every animal: each holds a pointer to them.
    static const engine::ClipName idle = AnimalClip::idle, idle2 = AnimalClip::idle2, walk = AnimalClip::walk,
                                  run = AnimalClip::run, death = AnimalClip::death,
                                  attack = AnimalClip::attack;
    // Mostly grazing and strolling; now and then a trot.
    static const engine::ClipList draws = {idle, idle2, walk, walk, run};
    fields.idle1AnimName = idle;
    fields.idle2AnimName = idle2;
    fields.walkAnimName = walk;
    fields.runAnimName = run;
    fields.deathAnimName = death;
    fields.attackAnimName = attack;
    // Walk stands twice among five names, so an even draw picks it two times in five.
    fields.anims = draws;
}

void AddAnimalClips(engine::Animation& player) {
    using engine::WrapMode;
    // Every animal plays the same clips: one set for the whole herd, never changed.
    static const auto kClips =
        std::make_shared<const std::vector<engine::AnimationClip>>(std::vector<engine::AnimationClip>{
            {AnimalClip::idle, 2.0f, WrapMode::Loop, {}},
            {AnimalClip::idle2, 3.0f, WrapMode::Loop, {}},
            {AnimalClip::walk, 1.0f, WrapMode::Loop, {}},
            {AnimalClip::run, 0.5f, WrapMode::Loop, {}},
            {AnimalClip::death, 1.2f, WrapMode::Once, {}},
            {AnimalClip::attack, 0.8f, WrapMode::Once, {}},
        });
    static const engine::ClipName kFirst = AnimalClip::idle;
    player.sharedClips = kClips;
    player.clip = kFirst;
}

// Nothing is built until the template's function runs. It can hold `species` by reference because
// the row lies in a constant table that lasts as long as the program.
engine::Template AnimalTemplate(Animal animal, AnimalBrain brain) {
    const SpeciesInfo& species = Species(animal);
    return {std::string(AnimalName(animal)), [&species, brain](GameObject& root) {
                GameObject& myself = engine::Engine::Current().CreateObject("Myself", &root.transform());
                const auto& folded = BuildFoldedModel(myself, species.animal);
                const AnimalShape& shape = folded.shape;
                AddAnimalClips(myself.AddComponent<engine::Animation>());
                myself.AddComponent<engine::PoseRig>().sharedRules = folded.rules;

                auto& body = root.AddComponent<engine::Rigidbody>();
                body.mass = shape.mass;
                body.drag = 1;
                // Physics may turn the animal only about the vertical. The fall at death is a pose
                // of the "Body" hinge and does not need the root to tip.
                body.constraints = engine::Rigidbody::FreezeRotationX | engine::Rigidbody::FreezeRotationZ;
                body.walksOnGround = true;  // carried on the ground while it lives and stands
                auto& box = root.AddComponent<engine::BoxCollider>();
                box.size = shape.bounds;
                // Raised by half the height so the box stands on the root's ground level: a height
                // of 2 puts the centre at 1 and the box from 0 to 2.
                box.center = {0, shape.bounds.y * 0.5f, 0};

                EnemyFields* fields = nullptr;
                // Both behaviours expose the same `EnemyFields`, so everything after this choice
                // is common to them.
                if (brain == AnimalBrain::Enemy3)
                    fields = &root.AddComponent<Enemy3>().Authoring();
                else
                    fields = &root.AddComponent<Enemy2>().Authoring();
                AuthorAnimal(*fields, species);
                fields->Myself = &myself.transform();

                // Harmless species get neither strike nor sound source. Without a current audio
                // system the source is still added and handed over, only with no clip.
                if (species.dangerous) {
                    auto& strike = root.AddComponent<AnimalStrike>();
                    strike.strikeRange = species.strikeRange;
                    strike.chargeRange = species.chargeRange;
                    auto& roar = root.AddComponent<engine::AudioSource>();
                    roar.playOnAwake = false;
                    if (auto* audio = engine::Audio::Current()) roar.clip = audio->Clip("roar");
                    strike.call = &roar;
                }
            }};
}

}  // namespace content
