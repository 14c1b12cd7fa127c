#include "world/SynchSRandBC.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MyPartilesScr.h"

QX_COMPONENT(SynchSRandBC) {
    r.base<MySizeScr>()
        .field("mode", &SynchSRandBC::mode)
        .field("dxKill", &SynchSRandBC::dxKill)
        .field("disab", &SynchSRandBC::disab)
        .field("sr", &SynchSRandBC::sr)
        .field("bc", &SynchSRandBC::bc)
        .field("secCold", &SynchSRandBC::secCold);
}

void SynchSRandBC::Awake() {
    if (disab) return;
    DefineMode();
    FindSprite();
    FindBox();
    timeSize = size;
}

qx::BoxCollider2D* SynchSRandBC::FindBox() {
    if (!bc) bc = GetComponent<qx::BoxCollider2D>();
    return bc.get();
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
    const qx::Vector2 d = dSize;
    if (qx::BoxCollider2D* box = FindBox()) {
        switch (mode) {
        case Hazard:
            box->SetSize({d.x - dxKill, d.y - dxKill});
            break;
        case Jumper:
            box->SetSize({d.x - 0.2f, d.y - 0.5f});
            box->SetOffset({0, -0.1f});
            break;
        case OneWay:
            box->SetOffset({0, 0.4f});
            box->SetSize({d.x, d.y - 0.8f});
            if (secCold) secCold->SetSize({d.x, 0.8f});
            break;
        case Bumper:
            break; // the bumper keeps its box
        default:
            box->SetSize(d);
            break;
        }
    }
    if (mode == GravityArea)
        if (auto* specks = GetComponent<MyPartilesScr>()) specks->SetSize();
    qx::SpriteRenderer* sprite = FindSprite();
    if (!sprite) return;
    srSize = d;
    if (mode == Conveyor) {
        // A thin belt is drawn at half scale so its pattern keeps its pixel size.
        const bool thin = d.y < 1;
        if (thin) srSize = d * 2;
        sprite->transform()->SetLocalScale(thin ? qx::Vector3{0.5f, 0.5f, 0.5f} : qx::Vector3{1, 1, 1});
    }
    sprite->size = srSize;
}
