#include "world/SynchSRandBC.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(SynchSRandBC) {
    r.base<MySizeScr>()
        .field("mode", &SynchSRandBC::mode)
        .field("dxKill", &SynchSRandBC::dxKill)
        .field("disab", &SynchSRandBC::disab);
}

void SynchSRandBC::Awake() {
    if (disab) return;
    DefineMode();
    timeSize = size;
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
    // Sprite and box sizes by kind follow with the render and physics components.
}
