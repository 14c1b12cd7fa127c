/*
 * Places a block, sets whether it is solid and schedules its removal. Set combines placing and
 * sizing in one call, while StartPosRevert also flips the picture and takes world positions only.
 * All the timed paths end in Destr.
 */
#include "world/GlitchWall.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(GlitchWall) {
    r.field("sr", &GlitchWall::sr)
        .field("destrOnAwake", &GlitchWall::destrOnAwake)
        .method("StartPos", &GlitchWall::StartPos)
        .method("StartPosRevert", &GlitchWall::StartPosRevert)
        .method("SetSize", &GlitchWall::SetSize)
        .method("Destr", &GlitchWall::Destr);
}

void GlitchWall::Awake() {
    // A renderer assigned in the scene is kept; the lookup only fills a gap.
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    // For blocks that nobody places through StartPos: they remove themselves after 0.3.
    if (destrOnAwake) Invoke("Destr", 0.3f);
}

void GlitchWall::SetCollider(bool on) {
    if (auto* col = GetComponent<qx::Collider2D>()) col->SetEnabled(on);
}

void GlitchWall::StartPos(qx::Vector3 pos, float time, bool isCollider, bool isLocal) {
    if (isLocal) transform()->SetLocalPosition(pos);
    else transform()->SetPosition(pos);
    Invoke("Destr", time);
    SetCollider(isCollider);
}

void GlitchWall::StartPosRevert(qx::Vector3 pos, float time, bool isCollider) {
    if (sr) {
        // Toggles the current flips, so a second call on the same block turns the picture back.
        sr->flipX = !sr->flipX;
        sr->flipY = !sr->flipY;
    }
    transform()->SetPosition(pos);
    Invoke("Destr", time);
    SetCollider(isCollider);
}

void GlitchWall::SetSize(float w, float h) {
    // A scale of 1 stands for a size of 3, so a 6 by 3 block gets the scale (2, 1, 1).
    transform()->SetLocalScale({w / 3, h / 3, 1});
}

void GlitchWall::Set(qx::Vector3 pos, qx::Vector2 size, float time, bool isCollider, bool isLocal) {
    StartPos(pos, time, isCollider, isLocal);
    SetSize(size.x, size.y);
}

void GlitchWall::Destr() {
    // Takes the whole object away, not just this component.
    qx::Destroy(gameObject());
}
