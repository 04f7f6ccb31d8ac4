#include "content/animals/AnimalModels.h"

#include <algorithm>
#include <array>

#include "content/common/Parts.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

enum Feature : unsigned {
    kNone = 0,
    kAntlers = 1u << 0,
    kTrunk = 1u << 1,
    kMane = 1u << 2,
    kLongNeck = 1u << 3,
    kStripes = 1u << 4,
    kSpots = 1u << 5,
    kHorn = 1u << 6,       // the rhino's two on the snout
    kCowHorns = 1u << 7,   // the buffalo's, curving out
    kThinHorns = 1u << 8,  // the gazelle's
    kLongEars = 1u << 9,
    kBushyTail = 1u << 10,
    kBigEars = 1u << 11,
    kTuftTail = 1u << 12,
    kHump = 1u << 13,
    kRoundEars = 1u << 14,  // the bear's, the hippo's, the hyena's and the big cats'
};

// How far the neck carries the head up and forward of the shoulders, world units: deer,
// antelope and horses hold their heads high; pigs of a shape, bears and cats low. The giraffe
// has a neck of its own.
// clang-format off
constexpr float kNeck[16] = {
    0.02f, 0.10f, 0.08f, 0.48f, 0.08f,  // rabbit fox wolf stag bear
    0.10f, 0.0f, 0.14f, 0.08f, 0.55f,   // elephant hippopotamus lion rhinoceros zebra
    0.30f, 0.06f, 0.10f, 0.0f, 0.06f,   // gazelle hyena buffalo giraffe cheetah
    0.03f,                              // leopard
};
// clang-format on

struct Look {
    float length, height, width;  // torso, world units
    float legLength, legThickness;
    float head;                // edge of the head box
    Color coat, second, dark;  // main coat, belly and snout, markings
    unsigned features;
};

// Sizes in metres, roughly those of the real animals; colours chosen to read from afar.
// Rows in species order: torso length, height, width; leg length, thickness; head; coat,
// second, dark; features.
// clang-format off
const Look kLooks[16] = {
    {0.45f, 0.25f, 0.22f, 0.12f, 0.07f, 0.18f, {0.6f, 0.5f, 0.4f}, {0.9f, 0.85f, 0.8f}, {0.3f, 0.25f, 0.2f}, kLongEars},       // rabbit
    {0.7f, 0.28f, 0.22f, 0.32f, 0.07f, 0.2f, {0.85f, 0.4f, 0.1f}, {0.95f, 0.92f, 0.88f}, {0.1f, 0.1f, 0.1f}, kBushyTail},      // fox
    {1.1f, 0.42f, 0.32f, 0.55f, 0.1f, 0.3f, {0.5f, 0.5f, 0.52f}, {0.78f, 0.77f, 0.75f}, {0.2f, 0.2f, 0.22f}, kBushyTail},      // wolf
    {1.5f, 0.6f, 0.45f, 0.85f, 0.1f, 0.32f, {0.55f, 0.35f, 0.2f}, {0.85f, 0.78f, 0.65f}, {0.45f, 0.38f, 0.3f}, kAntlers},      // stag
    {1.8f, 0.9f, 0.85f, 0.6f, 0.28f, 0.5f, {0.3f, 0.2f, 0.12f}, {0.45f, 0.33f, 0.22f}, {0.1f, 0.1f, 0.1f}, kHump | kRoundEars},             // bear
    {3.6f, 2.0f, 1.9f, 1.6f, 0.55f, 1.2f, {0.55f, 0.55f, 0.55f}, {0.6f, 0.58f, 0.56f}, {0.95f, 0.93f, 0.85f}, kTrunk | kBigEars}, // elephant
    {3.2f, 1.3f, 1.5f, 0.55f, 0.45f, 0.9f, {0.5f, 0.42f, 0.45f}, {0.75f, 0.55f, 0.55f}, {0.1f, 0.1f, 0.1f}, kRoundEars},            // hippopotamus
    {1.9f, 0.75f, 0.6f, 0.8f, 0.18f, 0.45f, {0.8f, 0.62f, 0.35f}, {0.9f, 0.8f, 0.6f}, {0.45f, 0.28f, 0.12f}, kMane | kTuftTail | kRoundEars}, // lion
    {3.0f, 1.2f, 1.1f, 0.75f, 0.35f, 0.7f, {0.45f, 0.45f, 0.45f}, {0.55f, 0.55f, 0.52f}, {0.85f, 0.82f, 0.75f}, kHorn},        // rhinoceros
    {2.0f, 0.8f, 0.55f, 0.95f, 0.14f, 0.45f, {0.95f, 0.95f, 0.95f}, {0.9f, 0.9f, 0.9f}, {0.1f, 0.1f, 0.1f}, kStripes | kTuftTail}, // zebra
    {1.0f, 0.4f, 0.3f, 0.65f, 0.06f, 0.22f, {0.8f, 0.6f, 0.35f}, {0.97f, 0.95f, 0.9f}, {0.2f, 0.15f, 0.1f}, kThinHorns},       // gazelle
    {1.3f, 0.5f, 0.38f, 0.6f, 0.12f, 0.33f, {0.6f, 0.5f, 0.35f}, {0.7f, 0.62f, 0.5f}, {0.25f, 0.2f, 0.15f}, kSpots | kHump | kRoundEars}, // hyena
    {2.6f, 1.1f, 1.0f, 0.75f, 0.26f, 0.6f, {0.18f, 0.15f, 0.13f}, {0.25f, 0.22f, 0.2f}, {0.7f, 0.65f, 0.55f}, kCowHorns | kHump}, // buffalo
    {2.0f, 0.9f, 0.7f, 1.8f, 0.14f, 0.35f, {0.9f, 0.7f, 0.3f}, {0.95f, 0.88f, 0.7f}, {0.5f, 0.3f, 0.12f}, kLongNeck | kSpots | kTuftTail}, // giraffe
    {1.3f, 0.4f, 0.3f, 0.75f, 0.09f, 0.26f, {0.9f, 0.75f, 0.4f}, {0.97f, 0.92f, 0.8f}, {0.1f, 0.1f, 0.1f}, kSpots | kTuftTail | kRoundEars}, // cheetah
    {1.4f, 0.45f, 0.36f, 0.6f, 0.12f, 0.3f, {0.85f, 0.65f, 0.3f}, {0.95f, 0.9f, 0.75f}, {0.2f, 0.15f, 0.1f}, kSpots | kTuftTail | kRoundEars}, // leopard
};
// clang-format on

const Look& LookOf(Animal a) {
    const int i = static_cast<int>(a);
    return kLooks[i >= 0 && i < 16 ? i : 0];
}

Color Shade(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Thin dark bands round the torso.
void AddStripes(GameObject& body, const Look& k) {
    constexpr int bands = 7;
    for (int i = 0; i < bands; ++i) {
        const float z = -k.length * 0.42f + k.length * 0.84f * (i + 0.5f) / bands;
        AddPart(body, "Stripe", PrimitiveType::Cylinder, {0, k.height * 0.52f, z},
                {k.width * 1.06f, k.length * 0.022f, k.height * 1.08f}, k.dark, {90, 0, 0});
    }
}

// Patches on both flanks and the back, in a fixed scatter so every animal of a kind matches.
void AddSpots(GameObject& body, const Look& k, Animal animal) {
    static constexpr std::array<std::array<float, 2>, 8> scatter = {{{0.2f, -0.35f},
                                                                     {0.6f, -0.2f},
                                                                     {0.35f, 0.0f},
                                                                     {0.7f, 0.15f},
                                                                     {0.25f, 0.3f},
                                                                     {0.55f, 0.4f},
                                                                     {0.8f, -0.4f},
                                                                     {0.45f, -0.05f}}};
    // The leopard's are rosettes, a dark ring round a tawny middle; the cheetah's small and
    // solid; the rest (hyena, giraffe) plain patches.
    const bool rosettes = animal == Animal::leopard;
    const bool small = animal == Animal::cheetah;
    const float spot = std::max(0.05f, k.height * (small ? 0.12f : 0.18f));
    for (float side : {-1.0f, 1.0f})
        for (const auto& s : scatter) {
            const Vector3 at{side * k.width * 0.5f, k.height * s[0], k.length * s[1]};
            AddPart(body, "Spot", PrimitiveType::Sphere, at, {spot * 0.4f, spot, spot}, k.dark);
            if (rosettes)
                AddPart(body, "Spot", PrimitiveType::Sphere, at + Vector3{side * spot * 0.04f, 0, 0},
                        {spot * 0.4f, spot * 0.55f, spot * 0.55f}, Shade(k.coat, 0.8f));
        }
}

bool IsCat(Animal a) {
    return a == Animal::lion || a == Animal::cheetah || a == Animal::leopard;
}

void AddTail(GameObject& body, const Look& k, Animal animal) {
    // A cat's long tail hangs in a curve towards the ground; a brush is carried out behind.
    const bool cat = IsCat(animal);
    const float tail = k.length * (cat ? 0.6f : k.features & kBushyTail ? 0.45f : 0.35f);
    const float droop = cat ? 118.0f : k.features & kBushyTail ? 158.0f : 150.0f;  // from straight down
    GameObject& hinge = AddAnchor(body, "Tail", {0, k.height * 0.8f, -k.length * 0.5f}, {droop, 0, 0});
    const float thick = k.features & kBushyTail ? k.height * 0.35f : std::max(0.03f, k.height * 0.08f);
    AddPart(hinge, "Shape", PrimitiveType::Capsule, {0, 0, tail * 0.5f}, {thick, tail * 0.5f, thick}, k.coat,
            {90, 0, 0});
    if (k.features & kBushyTail)
        AddPart(hinge, "Tip", PrimitiveType::Sphere, {0, 0, tail}, Vector3::one() * thick, k.second);
    if (k.features & kTuftTail)
        AddPart(hinge, "Tuft", PrimitiveType::Sphere, {0, 0, tail}, Vector3::one() * thick * 2.5f, k.dark);
}

void AddHeadFeatures(GameObject& head, const Look& k) {
    const float h = k.head;
    if (k.features & kAntlers)
        for (float side : {-1.0f, 1.0f}) {
            // Hinged at the skull so the beam and its tines lean out together.
            const float beam = h * 1.8f;
            GameObject& antler =
                AddAnchor(head, "Antler", {side * h * 0.25f, h * 0.4f, -h * 0.1f}, {-15, 0, side * -30});
            AddPart(antler, "Beam", PrimitiveType::Cylinder, {0, beam * 0.5f, 0}, {0.05f, beam * 0.5f, 0.05f},
                    k.second);
            for (int tine = 0; tine < 3; ++tine) {
                const float length = beam * 0.3f;
                AddPart(antler, "Tine", PrimitiveType::Cylinder,
                        {0, beam * (0.35f + tine * 0.25f), length * 0.35f}, {0.035f, length * 0.5f, 0.035f},
                        k.second, {50, 0, 0});
            }
        }
    if (k.features & kTrunk) {
        GameObject* segment = &AddAnchor(head, "Trunk", {0, -h * 0.1f, h * 0.5f}, {-10, 0, 0});
        for (int i = 0; i < 4; ++i) {
            const float r = h * (0.28f - i * 0.04f);
            AddPart(*segment, "Shape", PrimitiveType::Cylinder, {0, -h * 0.22f, 0}, {r, h * 0.22f, r},
                    k.coat);
            segment = &AddAnchor(*segment, "Joint", {0, -h * 0.4f, 0}, {-15, 0, 0});
        }
        for (float side : {-1.0f, 1.0f})
            AddPart(head, "Tusk", PrimitiveType::Cone, {side * h * 0.3f, -h * 0.3f, h * 0.55f},
                    {0.12f, 0.6f, 0.12f}, k.dark, {110, 0, 0});
    }
    if (k.features & kBigEars)
        // Great flat fans lying back along the sides of the head.
        for (float side : {-1.0f, 1.0f})
            AddPart(head, "Ear", PrimitiveType::Cylinder, {side * h * 0.62f, h * 0.05f, -h * 0.3f},
                    {h * 1.1f, 0.04f, h * 0.95f}, k.second, {0, side * -25, side * 80});
    if (k.features & kLongEars)
        for (float side : {-1.0f, 1.0f})
            AddPart(head, "Ear", PrimitiveType::Capsule, {side * h * 0.2f, h * 0.9f, -h * 0.2f},
                    {h * 0.25f, h * 0.5f, h * 0.12f}, k.coat, {-15, 0, side * -8});
    else if (k.features & kRoundEars)
        for (float side : {-1.0f, 1.0f})
            AddPart(head, "Ear", PrimitiveType::Sphere, {side * h * 0.33f, h * 0.42f, -h * 0.18f},
                    {h * 0.26f, h * 0.24f, h * 0.1f}, k.coat);
    else if (!(k.features & kBigEars))
        for (float side : {-1.0f, 1.0f})
            AddPart(head, "Ear", PrimitiveType::Cone, {side * h * 0.3f, h * 0.6f, -h * 0.2f},
                    {h * 0.3f, h * 0.3f, h * 0.15f}, k.coat);
    if (k.features & kMane)
        AddPart(head, "Mane", PrimitiveType::Sphere, {0, h * 0.05f, -h * 0.3f},
                {h * 1.9f, h * 1.9f, h * 1.4f}, k.dark);
    if (k.features & kHorn) {
        AddPart(head, "Horn", PrimitiveType::Cone, {0, h * 0.35f, h * 0.85f}, {h * 0.3f, h * 0.7f, h * 0.3f},
                k.dark, {-15, 0, 0});
        AddPart(head, "Horn", PrimitiveType::Cone, {0, h * 0.4f, h * 0.45f}, {h * 0.2f, h * 0.35f, h * 0.2f},
                k.dark, {-10, 0, 0});
    }
    if (k.features & kCowHorns) {
        // A heavy boss over the brow, the horns sweeping out and down, then hooking up.
        AddPart(head, "Boss", PrimitiveType::Capsule, {0, h * 0.42f, -h * 0.05f},
                {h * 0.3f, h * 0.55f, h * 0.3f}, k.dark, {0, 0, 90});
        for (float side : {-1.0f, 1.0f}) {
            AddPart(head, "Horn", PrimitiveType::Cylinder, {side * h * 0.75f, h * 0.3f, 0},
                    {0.13f, h * 0.4f, 0.13f}, k.dark, {0, 0, side * 105});
            AddPart(head, "Horn", PrimitiveType::Cone, {side * h * 1.15f, h * 0.45f, 0},
                    {0.12f, h * 0.45f, 0.12f}, k.dark, {0, 0, side * -20});
        }
    }
    if (k.features & kThinHorns)
        for (float side : {-1.0f, 1.0f})
            AddPart(head, "Horn", PrimitiveType::Cylinder, {side * h * 0.2f, h * 1.0f, -h * 0.2f},
                    {0.03f, h * 0.6f, 0.03f}, k.dark, {-25, 0, side * -5});
    if (k.features & kLongNeck)
        for (float side : {-1.0f, 1.0f})
            AddPart(head, "Ossicone", PrimitiveType::Cylinder, {side * h * 0.2f, h * 0.75f, -h * 0.2f},
                    {0.05f, h * 0.25f, 0.05f}, k.dark);
}

}  // namespace

AnimalShape BuildAnimalModel(GameObject& myself, Animal animal) {
    const Look k = LookOf(animal);
    GameObject& body = AddAnchor(myself, "Body", {0, k.legLength, 0});
    // A rounded barrel of a body lying along Z, fuller at the chest and the haunches, with a
    // paler belly under it: no box edges to give it away once it lies on its side.
    AddPart(body, "Torso", PrimitiveType::Capsule, {0, k.height * 0.5f, 0},
            {k.width * 0.92f, k.length * 0.5f, k.height * 0.92f}, k.coat, {90, 0, 0});
    AddPart(body, "Chest", PrimitiveType::Sphere, {0, k.height * 0.55f, k.length * 0.24f},
            {k.width, k.height * 1.04f, k.length * 0.5f}, k.coat);
    AddPart(body, "Haunch", PrimitiveType::Sphere, {0, k.height * 0.55f, -k.length * 0.26f},
            {k.width * 0.98f, k.height, k.length * 0.45f}, k.coat);
    AddPart(body, "Belly", PrimitiveType::Capsule, {0, k.height * 0.24f, 0},
            {k.width * 0.8f, k.length * 0.36f, k.height * 0.5f}, k.second, {90, 0, 0});
    if (k.features & kHump)
        // Over the shoulders: the back slopes down from it to the haunches.
        AddPart(body, "Hump", PrimitiveType::Sphere, {0, k.height * 0.92f, k.length * 0.33f},
                {k.width * 0.8f, k.height * 0.5f, k.length * 0.35f}, k.coat);
    if (k.features & kStripes) AddStripes(body, k);
    if (k.features & kSpots) AddSpots(body, k, animal);

    // Legs hinge at the hips so the pose rules swing them from the top.
    const float legX = k.width * 0.5f - k.legThickness * 0.5f;
    const float legZ = k.length * 0.5f - k.legThickness * 0.7f;
    const struct {
        const char* name;
        float x, z;
    } legs[] = {
        {"LegFL", -legX, legZ}, {"LegFR", legX, legZ}, {"LegBL", -legX, -legZ}, {"LegBR", legX, -legZ}};
    for (const auto& leg : legs) {
        GameObject& hinge = AddAnchor(body, leg.name, {leg.x, k.height * 0.1f, leg.z});
        const float length = k.legLength + k.height * 0.1f;
        // A thick upper leg, its top buried in the body, tapering to a slender shank; the
        // heavy beasts stand on columns instead, as thick at the foot as at the top.
        const bool heavy = k.legThickness >= 0.25f;
        const float shank = heavy ? k.legThickness * 1.1f : k.legThickness * 0.7f;
        AddPart(hinge, "Shape", PrimitiveType::Capsule, {0, -length * 0.22f, 0},
                {k.legThickness * 1.3f, length * 0.32f, k.legThickness * 1.45f}, k.coat);
        AddPart(hinge, "Shank", PrimitiveType::Capsule, {0, -length * 0.64f, 0},
                {shank, length * 0.36f, shank}, k.coat);
        AddPart(hinge, "Hoof", PrimitiveType::Cylinder, {0, -length + 0.025f, heavy ? 0 : shank * 0.1f},
                {shank * 1.15f, 0.025f, shank * 1.3f}, heavy ? Shade(k.coat, 0.75f) : k.dark);
    }

    // A neck up to the head; the giraffe's reaches twice its height again.
    const bool longNeck = k.features & kLongNeck;
    const float neck = kNeck[static_cast<int>(animal) & 15];
    const float neckRise = longNeck ? 2.0f : k.head * 0.4f + neck * 0.8f;
    const float neckForward = k.length * 0.5f + (longNeck ? 0.2f : k.head * 0.25f + neck * 0.35f);
    const Vector3 headAt{0, k.height * 0.85f + neckRise, neckForward};
    if (longNeck || animal != Animal::hippopotamus) {
        const Vector3 base{0, k.height * 0.7f, k.length * 0.4f};
        const Vector3 mid = (base + headAt) * 0.5f;
        const float span = (headAt - base).magnitude();
        const float tilt = engine::Vector3::Angle({0, 1, 0}, headAt - base);
        AddPart(body, "Neck", PrimitiveType::Capsule, mid,
                {k.head * 0.6f, std::max(span * 0.6f, k.head * 0.5f), k.head * 0.65f}, k.coat, {tilt, 0, 0});
        // A mane standing along the top of a horse's neck.
        if (k.features & kStripes)
            AddPart(body, "Crest", PrimitiveType::Capsule, mid + Vector3{0, k.head * 0.22f, -k.head * 0.15f},
                    {k.head * 0.18f, span * 0.55f, k.head * 0.3f}, k.dark, {tilt, 0, 0});
    }
    GameObject& head = AddAnchor(body, "Head", headAt);
    const float wide = animal == Animal::hippopotamus ? 1.3f : 1.0f;
    AddPart(head, "Skull", PrimitiveType::Sphere, {}, {k.head * 0.85f * wide, k.head * 0.82f, k.head * 1.05f},
            k.coat);
    // Cats have short, broad muzzles; the rest a longer one.
    const float muzzle = IsCat(animal) ? 0.7f : 1.0f;
    AddPart(head, "Snout", PrimitiveType::Capsule, {0, -k.head * 0.15f, k.head * 0.55f * muzzle},
            {k.head * 0.5f * wide, k.head * 0.3f * muzzle, k.head * 0.45f}, k.second, {90, 0, 0});
    AddPart(head, "Nose", PrimitiveType::Sphere, {0, -k.head * 0.1f, k.head * (0.85f * muzzle + 0.05f)},
            {k.head * 0.3f * wide, k.head * 0.2f, k.head * 0.12f}, k.dark);
    for (float side : {-1.0f, 1.0f})
        AddPart(head, "Eye", PrimitiveType::Sphere,
                {side * k.head * 0.41f * wide, k.head * 0.15f, k.head * 0.25f},
                Vector3::one() * k.head * 0.12f, {0.05f, 0.05f, 0.05f});
    AddHeadFeatures(head, k);
    if (animal == Animal::cheetah)
        // The black tear line from each eye down to the mouth.
        for (float side : {-1.0f, 1.0f})
            AddPart(head, "Tear", PrimitiveType::Capsule,
                    {side * k.head * 0.36f, -k.head * 0.05f, k.head * 0.42f},
                    {k.head * 0.06f, k.head * 0.22f, k.head * 0.06f}, k.dark, {-35, 0, 0});
    AddTail(body, k, animal);

    AnimalShape shape;
    shape.hipHeight = k.legLength;
    shape.bounds = {k.width, k.legLength + k.height + neckRise + k.head * 0.5f, k.length + k.head};
    // About the density of water over the torso.
    shape.mass = std::max(2.0f, k.width * k.height * k.length * 900.0f);
    return shape;
}

}  // namespace content
