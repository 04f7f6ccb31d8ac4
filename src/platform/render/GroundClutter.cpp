#include "platform/render/GroundClutter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderService.h"

namespace engine {
namespace {

constexpr float kRelayDistance = 2;  // world units the camera moves before the tufts are laid again

float Jitter(int x, int z, uint32_t salt) {
    uint32_t h =
        static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u ^ salt * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

}  // namespace

void GroundClutter::Start() {
    // Enough renderers for full density; a lower one leaves the rest switched off.
    int side = static_cast<int>(std::ceil(2 * radius / spacing)) + 1;
    int count = static_cast<int>(side * side * 0.7854f);  // the grid points inside the circle
    pool.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        GameObject& tuft = Engine::Current().CreateObject("Tuft", &transform());
        auto& r = tuft.AddComponent<MeshRenderer>();
        r.mesh = mesh;
        r.sharedMaterial = material;
        r.castShadows = false;  // a field of tiny shadows costs more than it shows
        tuft.SetActive(false);
        pool.emplace_back(&tuft);
    }
}

void GroundClutter::LateUpdate() {
    const Camera* eye = Camera::main();
    if (!eye || !groundHeight) return;
    // The ground's functions answer in this object's space (a world's builder coordinates).
    Vector3 at = transform().InverseTransformPoint(eye->transform().position());
    float density = std::clamp(RenderService::Require().Graphics().grassDensity, 0.0f, 1.0f);
    float dx = at.x - laidX, dz = at.z - laidZ;
    if (density == laidDensity && dx * dx + dz * dz < kRelayDistance * kRelayDistance) return;
    Lay(at.x, at.z, density);
}

void GroundClutter::Lay(float cx, float cz, float density) {
    laidX = cx;
    laidZ = cz;
    laidDensity = density;
    growing = 0;
    if (density > 0) {
        // Fewer, wider-spaced points at lower density; the grid stays put in the world, so a
        // tuft does not slide as the camera walks.
        float step = spacing / std::sqrt(density);
        int x0 = static_cast<int>(std::floor((cx - radius) / step)),
            x1 = static_cast<int>(std::ceil((cx + radius) / step));
        int z0 = static_cast<int>(std::floor((cz - radius) / step)),
            z1 = static_cast<int>(std::ceil((cz + radius) / step));
        for (int gz = z0; gz <= z1 && growing < static_cast<int>(pool.size()); ++gz) {
            for (int gx = x0; gx <= x1 && growing < static_cast<int>(pool.size()); ++gx) {
                float x = (gx + Jitter(gx, gz, 1)) * step, z = (gz + Jitter(gx, gz, 2)) * step;
                float d = std::hypot(x - cx, z - cz);
                if (d > radius || (grows && !grows(x, z))) continue;
                GameObject* tuft = pool[static_cast<size_t>(growing)].get();
                if (!tuft) continue;
                ++growing;
                float fade = 1 - std::clamp((d - radius * 0.6f) / (radius * 0.4f), 0.0f, 1.0f);
                float s = size * (0.7f + 0.6f * Jitter(gx, gz, 3)) * fade;
                Transform& t = tuft->transform();
                t.SetLocalPosition({x, groundHeight(x, z) - 0.02f, z});
                t.SetLocalEulerAngles({0, 360 * Jitter(gx, gz, 4), 0});
                t.SetLocalScale({s, s * (0.8f + 0.5f * Jitter(gx, gz, 5)), s});
                tuft->SetActive(true);
            }
        }
    }
    for (size_t i = static_cast<size_t>(growing); i < pool.size(); ++i)
        if (GameObject* tuft = pool[i].get(); tuft && tuft->activeSelf()) tuft->SetActive(false);
}

}  // namespace engine
