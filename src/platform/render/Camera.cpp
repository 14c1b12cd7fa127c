#include "platform/render/Camera.h"

#include <cmath>

#include "platform/ComponentCast.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/render/RenderWorld.h"

namespace qx {

QX_COMPONENT(Camera) {
    r.field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask);
}

Camera* Camera::main() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    // Enabled cameras are listed: the tagged one is found without walking the scene. A scene still
    // being built has not enabled its cameras yet, and there the walk decides.
    if (auto* w = e->FindModule<RenderWorld>())
        for (Camera* c : w->ListedCameras())
            if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    // The tagged camera the last walk found: a level being built asks once for each of its objects,
    // and a walk each time would grow with the square of the level.
    static Ref<Camera> walked;
    if (Camera* c = walked.get(); c && c->gameObject()->engine() == e && c->isActiveAndEnabled() &&
                                  c->CompareTag("MainCamera"))
        return c;
    // A world going whole has only its dying cameras left to find.
    if (e->ShuttingDown() || e->UnloadingScene()) return nullptr;
    Camera* first = nullptr;
    for (Transform* r : e->Roots())
        for (Camera* c : GetComponentsInChildrenQuick<Camera>(r->gameObject())) {
            if (!c->isActiveAndEnabled()) continue;
            if (c->CompareTag("MainCamera")) {
                walked = c;
                return c;
            }
            if (!first) first = c;
        }
    return first;
}

void Camera::OnEnable() {
    if (Engine* e = gameObject()->engine()) {
        e->Module<RenderWorld>().AddCamera(this);
        listed = true;
    }
}

void Camera::OnDisable() {
    if (!listed) return;
    listed = false;
    if (Engine* e = gameObject()->engine())
        if (auto* w = e->FindModule<RenderWorld>()) w->RemoveCamera(this);
}

Camera::~Camera() { OnDisable(); }

float Camera::aspect() const { return Screen::aspect(); }
int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = HalfExtents();
    Vector2 local{(viewport.x * 2.f - 1.f) * half.x, (viewport.y * 2.f - 1.f) * half.y};
    float r = transform()->eulerAngles().z * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Vector3 p = transform()->position();
    return {p.x + local.x * cs - local.y * sn, p.y + local.x * sn + local.y * cs, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector2 half = HalfExtents();
    Vector3 p = transform()->position();
    float r = -transform()->eulerAngles().z * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    float dx = world.x - p.x, dy = world.y - p.y;
    Vector2 local{dx * cs - dy * sn, dx * sn + dy * cs};
    return {(local.x / half.x + 1.f) * 0.5f, (local.y / half.y + 1.f) * 0.5f, world.z - p.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

} // namespace qx
