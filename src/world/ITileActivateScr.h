#pragma once

namespace qx {
class GameObject;
}

// Something switches, buttons, pressure blocks and setters turn on and off. activate_object is what
// caused it (a hero, a body, a relay, a setter), or null.
class ITileActivateScr {
public:
    virtual ~ITileActivateScr() = default;
    virtual void Activate(qx::GameObject* activate_object) = 0;
    virtual void Dectivate(qx::GameObject* activate_object) = 0;
    virtual void Switch(qx::GameObject* /*activate_object*/) {}
};
