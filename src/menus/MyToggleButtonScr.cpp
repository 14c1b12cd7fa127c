/*
 * Keeps an on/off flag and paints a list of objects to match it. Set, Switch and OnEnable all go
 * through CheckSprites, so a flag set in the scene shows as soon as the object is enabled. Click
 * alone reports to onClick.
 */
#include "menus/MyToggleButtonScr.h"

#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyToggleButtonScr) {
    r.field("gos", &MyToggleButtonScr::gos)
        .field("isOn", &MyToggleButtonScr::isOn)
        .field("onClick", &MyToggleButtonScr::onClick)
        .field("enableColor", &MyToggleButtonScr::enableColor)
        .field("disableColor", &MyToggleButtonScr::disableColor)
        .method("CheckSprites", &MyToggleButtonScr::CheckSprites)
        .method("Set", &MyToggleButtonScr::Set)
        .method("Click", &MyToggleButtonScr::Click)
        .method("Switch", &MyToggleButtonScr::Switch);
}

void MyToggleButtonScr::CheckSprites() {
    const qx::Color c = isOn ? enableColor : disableColor;
    for (const auto& go : gos) {
        if (!go) continue;
        // The three kinds are checked independently, so an object carrying more than one is
        // painted in full.
        if (auto* sr = go->GetComponent<qx::SpriteRenderer>()) sr->color = c;
        if (auto* label = go->GetComponent<qx::Text>()) label->color = c;
        if (auto* mesh = go->GetComponent<qx::TextMesh>()) mesh->color = c;
    }
}

void MyToggleButtonScr::Set(bool value) {
    isOn = value;
    CheckSprites();
}

void MyToggleButtonScr::Click() {
    // The flip comes first, so listeners receive the new value.
    Switch();
    onClick.Invoke(isOn);
}

void MyToggleButtonScr::Switch() {
    isOn = !isOn;
    CheckSprites();
}
