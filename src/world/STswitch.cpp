/*
 * Keeps a list of objects, filled from the children at Start when empty, and shows one by
 * switching the others off. Stepping takes the first active entry as the current one, so with none
 * active it does nothing.
 */
#include "world/STswitch.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(STswitch) {
    r.field("objects", &STswitch::objects)
        .method("SwitchNext", &STswitch::SwitchNext)
        .method("SwitchBack", &STswitch::SwitchBack)
        .method("Activate", &STswitch::Activate)
        .method("SwitchTo", &STswitch::SwitchTo);
}

void STswitch::Start() {
    if (!objects.empty()) return;
    for (int i = 0; i < transform()->childCount(); ++i)
        objects.emplace_back(transform()->GetChild(i)->gameObject());
}

void STswitch::Step(int dir) {
    const int n = static_cast<int>(objects.size());
    for (int i = 0; i < n; ++i) {
        qx::GameObject* o = objects[static_cast<size_t>(i)].get();
        if (!o || !o->activeInHierarchy()) continue;
        o->SetActive(false);
        // Adding n keeps the remainder from going negative: back from 0 of 3 gives 2.
        if (qx::GameObject* next = objects[static_cast<size_t>((i + dir + n) % n)].get()) next->SetActive(true);
        return;
    }
}

// An id outside the list hides them all.
void STswitch::Activate(int id) {
    for (size_t i = 0; i < objects.size(); ++i)
        if (qx::GameObject* o = objects[i].get()) o->SetActive(static_cast<int>(i) == id);
}
