#include <gtest/gtest.h>

#include "content/levels/World.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class WorldTest : public testing_support::EngineTest {};

TEST_F(WorldTest, Scratch) {
    content::WorldLayout layout;
    LoadScene("w", [&](Scene& s) { layout = content::BuildForestWorld(s); });
    GameObject* world = engine().Find("World");
    ASSERT_TRUE(world);
    for (Transform* c : world->transform().Children())
        printf("%s: %d\n", c->gameObject().name.c_str(), c->childCount());
    printf("spawns %zu herds %zu track %zu\n", layout.animalSpawns.size(), layout.herdSpots.size(), layout.track.size());
}

}  // namespace
