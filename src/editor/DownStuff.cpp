/*
 * Turns one tab content on and the others off, by a SetBool call where a component offers that
 * method and by activation elsewhere.
 */
#include "editor/DownStuff.h"

#include "platform/Registry.h"

#include <nlohmann/json.hpp>

QX_COMPONENT(DownStuff) {
    r.field("list", &DownStuff::list).method("Click", &DownStuff::Click);
}

void DownStuff::Click(int id) {
    for (size_t i = 0; i < list.size(); ++i) {
        qx::GameObject* content = list[i].get();
        if (!content) continue;
        // An id outside the list matches no index, so with three contents Click(-1) turns all of
        // them off.
        const bool on = static_cast<int>(i) == id;
        bool told = false;
        for (const auto& c : content->Components())
            if (c->Class() && c->Class()->FindMethod("SetBool")) {
                c->CallMethod("SetBool", qx::MethodArgs{nlohmann::json(on)});
                told = true;
                // The first component with SetBool is the one told; the rest are not asked.
                break;
            }
        if (!told && content->activeSelf() != on) content->SetActive(on);
    }
}
