#pragma once

namespace qx {
class Collider2D;
class GameObject;
} // namespace qx

// What the hero's dash and hook do to the world objects they touch, through the names those
// objects register: a breakable tile answers "callDestroy", a rotor tells its sense in "onClock".
class WorldContact {
public:
    // Breaks the collider's tile when it is tagged "destroyable"; true when it was.
    static bool BreakDestroyable(qx::Collider2D* c);
    // A rotor the hook can grab (tagged "spec").
    static bool IsRotor(const qx::Collider2D* c);
    // The rotor's sense: its "onClock" setting, clockwise when it has none.
    static bool RotorClockwise(const qx::GameObject* rotor);
};
