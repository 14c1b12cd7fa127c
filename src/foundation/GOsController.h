#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// Switches the objects of a list, one by index or all together.
class GOsController : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> objects;

    // An index outside the list does nothing.
    void SetObject(int id, bool activate);
    // Only the object at id stays active; an index outside the list deactivates all.
    void ActivateObjectOnly(int id);
    void SetAll(bool activate);
    // Flips each object's own activity.
    void SwitchAll();
};
