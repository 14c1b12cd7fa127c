/*
 * Shifts a background layer by a fraction of the camera's movement to give depth. Init records the
 * layer's resting place and Start the camera's, and LateUpdate derives the position afresh from
 * those two on each frame, so errors do not build up. SetPosHere works out the matching placement
 * relative to the first checkpoint.
 */
#include "presentation/ParalaxScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "presentation/CameraFollowScr.h"

using qx::Vector3;

// Backgrounds that follow the camera run after its own per-frame work, so they see this frame's
// position.
QX_COMPONENT(ParalaxScr) {
    r.order(100)
        .field("camInZeroAtStart", &ParalaxScr::camInZeroAtStart)
        .field("multip", &ParalaxScr::multip)
        .field("camTr", &ParalaxScr::camTr)
        .field("startPos", &ParalaxScr::startPos)
        .field("startCameraPos", &ParalaxScr::startCameraPos)
        .field("delta", &ParalaxScr::delta)
        .field("freezX", &ParalaxScr::freezX)
        .field("freezY", &ParalaxScr::freezY)
        .field("fromZero", &ParalaxScr::fromZero)
        .method("Init", &ParalaxScr::Init)
        .method("SetPosHere", &ParalaxScr::SetPosHere);
}

void ParalaxScr::Awake() {
    Init();
}

void ParalaxScr::Init() {
    startPos = transform()->localPosition();
    // Turns 50 into 0.5. Each call divides again, so Init must run once per percentage given.
    multip /= 100.f;
}

void ParalaxScr::Start() {
    if (CameraFollowScr* cam = CameraFollowScr::instance.get())
        camTr = cam->transform();
    else if (qx::Camera* main = qx::Camera::main()) // a scene without the play camera
        camTr = main->transform();
    // Measures travel from a fixed origin, so the layer's offset does not depend on where the
    // camera happens to start.
    if (camInZeroAtStart)
        startCameraPos = {0, 0, -10};
    else if (camTr)
        startCameraPos = camTr->position();
}

void ParalaxScr::LateUpdate() {
    if (!camTr) return;
    Vector3 c = camTr->position();
    // This is start minus current, so subtracting it below moves the layer with the camera. If the
    // camera goes from 0 to 10 with multip 0.5, delta.x is -10 and the layer moves by +5.
    delta = {startCameraPos.x - c.x, startCameraPos.y - c.y, 0};
    // A frozen axis keeps the layer at its starting coordinate there.
    if (freezX) delta.x = 0;
    if (freezY) delta.y = 0;
    transform()->SetLocalPosition({startPos.x - delta.x * multip, startPos.y - delta.y * multip, startPos.z});
}

void ParalaxScr::SetPosHere() {
    qx::Transform* tr = transform();
    if (fromZero && tr->childCount() > 0) tr->GetChild(0)->SetLocalPosition({});
    qx::GameObject* list = qx::GameObject::Find("checkPointsList");
    if (!list || list->transform()->childCount() == 0) return;
    Vector3 c = list->transform()->GetChild(0)->position();
    Vector3 p = tr->position();
    // The share as a fraction: once created the layer holds it so (content gives a percentage).
    float m = multip;
    // The offset is the layer's distance from the checkpoint times the share: a layer at x 30, a
    // checkpoint at 10 and a share of 0.5 give 10.
    float a = freezX ? 0.f : (p.x - c.x) * m;
    float b = freezY ? 0.f : (p.y - c.y) * m;
    // A single child takes the offset and the layer itself stays put; otherwise the layer moves,
    // in the example from 30 to 20.
    if (tr->childCount() == 1)
        tr->GetChild(0)->SetLocalPosition({-a, -b, 0});
    else
        tr->SetPosition({p.x - a, p.y - b, p.z});
}
