/*
 * Dresses a figure in four sorts of worn item and supplies the names the garage shows for them.
 * DressFigure finds the head, builds hats, beards and glasses from primitives under it, and hands
 * each list to its own component on the figure; clothes are a list of materials plus the renderers
 * that wear them. Names and items are tied by position alone: entry 2 of kHats, "Beanie", must be
 * the third object BuildHats pushes, so a new item goes into both at the same index.
 */
#include "content/characters/Outfit.h"

#include "content/characters/HunterModel.h"

#include "content/common/Parts.h"
#include "garage/PersonBeard.h"
#include "garage/PersonCloth.h"
#include "garage/PersonGlasses.h"
#include "garage/PersonHat.h"
#include "platform/math/Vector2.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

namespace {

struct Cloth {
    const char* name;
    Color colour;
};
// Name and colour share a row, so the names from OutfitNames and the materials made in DressFigure
// keep the same order.
const Cloth kClothes[] = {{"Field Jacket", {0.3f, 0.36f, 0.2f}},
                          {"Red Check", {0.62f, 0.12f, 0.1f}},
                          {"Blaze Orange", {0.95f, 0.45f, 0.05f}},
                          {"Snow Camo", {0.85f, 0.87f, 0.9f}},
                          {"Night Blue", {0.12f, 0.16f, 0.35f}}};

const std::vector<std::string> kHats = {"Cap", "Cowboy", "Beanie", "Safari", "Bare"};
const std::vector<std::string> kBeards = {"Shaved", "Stubble", "Full Beard", "Moustache"};
const std::vector<std::string> kGlasses = {"None", "Sunglasses", "Round", "Goggles"};

// The head is a sphere of 0.28 x 0.3 x 0.28: its local unit is about 0.3 world units.
std::vector<engine::Ref<GameObject>> BuildHats(GameObject& head) {
    std::vector<engine::Ref<GameObject>> out;
    GameObject& cap = AddAnchor(head, "Cap", {});
    AddPart(cap, "Crown", PrimitiveType::Cylinder, {0, 0.35f, 0}, {1.05f, 0.12f, 1.05f},
            {0.55f, 0.35f, 0.1f});
    // The peak runs from z 0.3 to 0.8: its back is buried in the crown, whose radius is 0.525, and
    // the rest juts out over the face.
    AddPart(cap, "Peak", PrimitiveType::Cube, {0, 0.33f, 0.55f}, {0.8f, 0.05f, 0.5f}, {0.5f, 0.3f, 0.08f});
    out.push_back(&cap);
    GameObject& cowboy = AddAnchor(head, "Cowboy", {});
    AddPart(cowboy, "Brim", PrimitiveType::Cylinder, {0, 0.33f, 0}, {1.9f, 0.04f, 1.9f},
            {0.4f, 0.26f, 0.14f});
    AddPart(cowboy, "Crown", PrimitiveType::Cylinder, {0, 0.55f, 0}, {1.0f, 0.25f, 1.0f},
            {0.4f, 0.26f, 0.14f});
    out.push_back(&cowboy);
    GameObject& beanie = AddAnchor(head, "Beanie", {});
    AddPart(beanie, "Knit", PrimitiveType::Sphere, {0, 0.3f, 0}, {1.08f, 0.75f, 1.08f}, {0.75f, 0.1f, 0.1f});
    AddPart(beanie, "Bobble", PrimitiveType::Sphere, {0, 0.72f, 0}, {0.3f, 0.3f, 0.3f},
            {0.95f, 0.95f, 0.95f});
    out.push_back(&beanie);
    GameObject& safari = AddAnchor(head, "Safari", {});
    AddPart(safari, "Dome", PrimitiveType::Sphere, {0, 0.35f, 0}, {1.15f, 0.7f, 1.15f},
            {0.85f, 0.78f, 0.55f});
    AddPart(safari, "Brim", PrimitiveType::Cylinder, {0, 0.25f, 0}, {1.5f, 0.03f, 1.5f},
            {0.85f, 0.78f, 0.55f});
    out.push_back(&safari);
    // The empty object holds an index for going bareheaded, so the list stays as long as kHats.
    out.push_back(&AddAnchor(head, "Bare", {}));  // no hat at all
    return out;
}

std::vector<engine::Ref<GameObject>> BuildBeards(GameObject& head) {
    const Color hair{0.3f, 0.2f, 0.12f};
    std::vector<engine::Ref<GameObject>> out;
    out.push_back(&AddAnchor(head, "Shaved", {}));
    GameObject& stubble = AddAnchor(head, "Stubble", {});
    // Centred at -0.3 and 0.45 tall, it ends at -0.525, barely under a head that ends at -0.5; the
    // full beard below reaches -0.775.
    AddPart(stubble, "Jaw", PrimitiveType::Sphere, {0, -0.3f, 0.2f}, {0.8f, 0.45f, 0.65f},
            {0.55f, 0.42f, 0.34f});
    out.push_back(&stubble);
    GameObject& full = AddAnchor(head, "Full Beard", {});
    AddPart(full, "Beard", PrimitiveType::Sphere, {0, -0.4f, 0.25f}, {0.85f, 0.75f, 0.7f}, hair);
    out.push_back(&full);
    GameObject& moustache = AddAnchor(head, "Moustache", {});
    AddPart(moustache, "Tache", PrimitiveType::Cube, {0, -0.12f, 0.48f}, {0.5f, 0.1f, 0.1f}, hair);
    out.push_back(&moustache);
    return out;
}

std::vector<engine::Ref<GameObject>> BuildGlasses(GameObject& head) {
    std::vector<engine::Ref<GameObject>> out;
    out.push_back(&AddAnchor(head, "None", {}));
    auto pair = [&](const char* name, const Color& lens, engine::Vector2 size) {
        GameObject& g = AddAnchor(head, name, {});
        // The sign of x picks both the side and the name. Sunglasses 0.28 wide leave a gap of 0.08
        // between the lenses, which the 0.12 bridge covers.
        for (float x : {-0.18f, 0.18f})
            AddPart(g, x < 0 ? "LensL" : "LensR", PrimitiveType::Cube, {x, 0.08f, 0.5f},
                    {size.x, size.y, 0.05f}, lens);
        AddPart(g, "Bridge", PrimitiveType::Cube, {0, 0.1f, 0.52f}, {0.12f, 0.03f, 0.03f},
                {0.1f, 0.1f, 0.1f});
        out.push_back(&g);
    };
    pair("Sunglasses", {0.05f, 0.05f, 0.08f}, {0.28f, 0.16f});
    // The fourth number is alpha, which SharedColor also keys on, so this lens never shares a
    // material with an opaque one of the same colour.
    pair("Round", {0.75f, 0.85f, 0.95f, 0.6f}, {0.22f, 0.22f});
    pair("Goggles", {0.9f, 0.6f, 0.1f}, {0.34f, 0.22f});
    return out;
}

}  // namespace

// The returned references stay good for the life of the program: the clothes' names are copied out
// of kClothes once, on the first call, and the other lists are globals.
const std::vector<std::string>& OutfitNames(Category c) {
    static const std::vector<std::string> clothes = [] {
        std::vector<std::string> out;
        for (const Cloth& c : kClothes)
            out.push_back(c.name);
        return out;
    }();
    switch (c) {
        case Category::Hats:
            return kHats;
        case Category::Clothes:
            return clothes;
        case Category::Beards:
            return kBeards;
        // Leaves the switch for the return below, which also gives every path a result.
        case Category::Glasses:
            break;
    }
    return kGlasses;
}

namespace {
// Walks the whole subtree, parents before children, so the first match is the one nearest the top.
// `cloth` must not be null, or renderers without a shared material would match.
void JacketParts(engine::Transform& t, const engine::Material* cloth,
                 std::vector<engine::MeshRenderer*>& out) {
    if (auto* r = t.gameObject().GetComponent<engine::MeshRenderer>())
        if (r->sharedMaterial.get() == cloth) out.push_back(r);
    for (engine::Transform* child : t.Children())
        JacketParts(*child, cloth, out);
}
}  // namespace

Outfit DressFigure(GameObject& figure) {
    Outfit o;
    // Without a "Body/Head" the items hang on the figure's own root.
    engine::Transform* headT = figure.transform().Find(kHeadAttach);
    GameObject& headRoot = headT ? headT->gameObject() : figure;
    // The items are cut to a head one unit across. A figure whose head is an anchor over its
    // skull gets a point at the skull's middle, scaled to its size, for them to sit on.
    GameObject& head = headRoot.transform().Find("Skull")
                           ? AddAnchor(headRoot, "OutfitPoint", {0, 0.12f, 0.005f})
                           : headRoot;
    // Only the added point is scaled; scaling headRoot would shrink the whole head. A hat part at
    // y 0.35 then sits 0.12 + 0.35 x 0.23 = 0.2 above the head's hinge.
    if (&head != &headRoot) head.transform().SetLocalScale({0.21f, 0.23f, 0.22f});
    // The model's own cap makes way for the outfit's hats.
    engine::Transform* cap = headRoot.transform().Find("HatPoint/Cap");
    if (!cap) cap = headRoot.transform().Find("Cap");
    // This has to come before BuildHats, which may add its own "Cap" under the same head: searched
    // for later, the name could find the new hat. Renaming the old one leaves "Cap" to the outfit.
    if (cap) {
        cap->gameObject().name = "ModelCap";
        cap->gameObject().SetActive(false);
    }

    o.hat = &figure.AddComponent<PersonHat>();
    o.hat->hats = BuildHats(head);
    o.beard = &figure.AddComponent<PersonBeard>();
    o.beard->beards = BuildBeards(head);
    o.glasses = &figure.AddComponent<PersonGlasses>();
    o.glasses->glasses = BuildGlasses(head);
    o.cloth = &figure.AddComponent<PersonCloth>();
    for (const Cloth& c : kClothes)
        o.cloth->clothes.push_back(SharedColor(c.colour));
    // Every part cut from the jacket's cloth wears the chosen one: torso, chest, collar and
    // both arms down to the cuffs.
    std::vector<engine::MeshRenderer*> jacket;
    // Preferred way: whatever wears the jacket's material counts, however the parts are named or
    // nested.
    if (auto cloth = FindHunterClothes(figure).jacket) JacketParts(figure.transform(), cloth.get(), jacket);
    // With no such material on any part, the fixed paths are tried; a path that is missing or has
    // no renderer is skipped.
    if (jacket.empty())
        for (const std::string& path : kJacketParts)
            if (engine::Transform* part = figure.transform().Find(path))
                if (auto* r = part->gameObject().GetComponent<engine::MeshRenderer>()) jacket.push_back(r);
    // The first renderer becomes the main one and the others sleeves: torso and two arms give one
    // clothRenderer and two sleeves. If none was found, neither is touched.
    for (size_t i = 0; i < jacket.size(); ++i) {
        if (i == 0)
            o.cloth->clothRenderer = jacket[i];
        else
            o.cloth->sleeves.push_back(jacket[i]);
    }
    return o;
}

}  // namespace content
