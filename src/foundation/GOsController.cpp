/*
 * Sets the own active flag of listed objects, by index or all together. Entries that refer to no
 * object are skipped and keep their place, so the indices of the others do not shift.
 */
#include "foundation/GOsController.h"

#include "platform/Registry.h"

QX_COMPONENT(GOsController) {
    r.field("objects", &GOsController::objects)
        .method("SetObject", &GOsController::SetObject)
        .method("ActivateObjectOnly", &GOsController::ActivateObjectOnly)
        .method("SetAll", &GOsController::SetAll)
        .method("SwitchAll", &GOsController::SwitchAll);
}

void GOsController::SetObject(int id, bool activate) {
    if (id < 0 || id >= static_cast<int>(objects.size())) return;
    if (auto* go = objects[static_cast<size_t>(id)].get()) go->SetActive(activate);
}

// With three objects and id 1, objects 0 and 2 go off and 1 goes on; id -1 matches none, so all go
// off.
void GOsController::ActivateObjectOnly(int id) {
    for (size_t i = 0; i < objects.size(); ++i)
        if (auto* go = objects[i].get()) go->SetActive(static_cast<int>(i) == id);
}

void GOsController::SetAll(bool activate) {
    for (auto& o : objects)
        if (o) o->SetActive(activate);
}

// A mixed list stays mixed: on, off becomes off, on, and a second call restores it.
void GOsController::SwitchAll() {
    for (auto& o : objects)
        if (o) o->SetActive(!o->activeSelf());
}
