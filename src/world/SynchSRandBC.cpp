#include "world/SynchSRandBC.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SynchSRandBC) {
    r.base<MySizeScr>()
        .field("mode", &SynchSRandBC::mode)
        .field("dxKill", &SynchSRandBC::dxKill)
        .field("disab", &SynchSRandBC::disab)
        .field("sr", &SynchSRandBC::sr);
}

void SynchSRandBC::Awake() {
    if (disab) return;
    DefineMode();
    FindSprite();
    timeSize = size;
}

qx::SpriteRenderer* SynchSRandBC::FindSprite() {
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    if (!sr)
        if (qx::Transform* child = transform()->Find("sr"))
            sr = child->gameObject()->GetComponent<qx::SpriteRenderer>();
    return sr.get();
}

void SynchSRandBC::Start() {
    if (disab) return;
    startPos = transform()->localPosition();
}

void SynchSRandBC::DefineMode() {
    if (mode >= 0) return;
    mode = Plain;
    // By class name: the kinds are components of later subsystems.
    static constexpr std::pair<const char*, Mode> kinds[] = {{"KillScr", Hazard},
                                                             {"JumperScr", Jumper},
                                                             {"TravelatorScr", Conveyor},
                                                             {"OneSidePlatformScr", OneWay},
                                                             {"MyPartilesScr", GravityArea},
                                                             {"SpurnScr", Bumper}};
    for (const auto& [name, kind] : kinds)
        if (gameObject()->GetComponentByName(name)) mode = kind;
}

void SynchSRandBC::setSize(qx::Vector2 newSize, bool isRefresheble) {
    timeSize = newSize;
    if (!isRefresheble) size = newSize;
    dSize = newSize;
    DefineMode();
    // Box sizes by kind follow with the physics components.
    qx::SpriteRenderer* sprite = FindSprite();
    if (!sprite) return;
    srSize = dSize;
    if (mode == Conveyor) {
        // A thin belt is drawn at half scale so its pattern keeps its pixel size.
        const bool thin = dSize.y < 1;
        if (thin) srSize = dSize * 2;
        sprite->transform()->SetLocalScale(thin ? qx::Vector3{0.5f, 0.5f, 0.5f} : qx::Vector3{1, 1, 1});
    }
    sprite->size = srSize;
}
