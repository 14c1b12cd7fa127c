/*
 * Applies one on/off value to three object lists, skipping empty references; an object named in
 * both enable and disable ends in the disable state, since that list runs last.
 */
#include "editor/OnClickGOMasScr.h"

#include "platform/Registry.h"

QX_COMPONENT(OnClickGOMasScr) {
    r.field("change", &OnClickGOMasScr::change)
        .field("enable", &OnClickGOMasScr::enable)
        .field("disable", &OnClickGOMasScr::disable)
        .method("click", &OnClickGOMasScr::click);
}

void OnClickGOMasScr::click(bool val) {
    isOn = val;
    for (const auto& go : change)
        if (go) go->SetActive(val);
    for (const auto& go : enable)
        if (go) go->SetActive(val);
    for (const auto& go : disable)
        if (go) go->SetActive(!val);
}
