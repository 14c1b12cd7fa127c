/*
 * Recolours a button's label and icon together as the button is pressed, released or selected.
 * FindParts settles which parts to paint, and OnEnable remembers their colour as startColor. The
 * press and release handlers bound in Awake then switch between the button's pressedColor and that
 * remembered colour.
 */
#include "menus/MyButtonTextScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyButtonTextScr) {
    r.field("text", &MyButtonTextScr::text)
        .field("img", &MyButtonTextScr::img)
        .field("color", &MyButtonTextScr::color)
        .field("selectColor", &MyButtonTextScr::selectColor)
        .method("down", &MyButtonTextScr::down)
        .method("up", &MyButtonTextScr::up)
        .method("setColor", &MyButtonTextScr::setColor)
        .method("SetColor", &MyButtonTextScr::SetColor)
        .method("SetSelect", &MyButtonTextScr::SetSelect);
}

void MyButtonTextScr::Awake() {
    if (auto* button = GetComponent<qx::Button>()) {
        button->onPress.AddListener([this] { down(); });
        button->onRelease.AddListener([this] { up(); });
    }
}

// One part already set, label or icon, ends the search; the first child is consulted only when
// both are empty.
void MyButtonTextScr::FindParts() {
    if (text || img) return;
    qx::Transform* first = transform()->GetChild(0);
    if (!first) return;
    text = first->gameObject()->GetComponent<qx::Text>();
    img = first->gameObject()->GetComponent<qx::Image>();
}

// The parts must be found before their colour can be read. With neither present, startColor keeps
// the value it had.
void MyButtonTextScr::OnEnable() {
    FindParts();
    // The label's colour wins when both are there.
    if (img) startColor = img->color;
    if (text) startColor = text->color;
}

void MyButtonTextScr::Paint(qx::Color c) {
    if (text) text->color = c;
    if (img) img->color = c;
}

void MyButtonTextScr::down() {
    if (auto* button = GetComponent<qx::Button>()) Paint(button->pressedColor);
}

void MyButtonTextScr::up() {
    Paint(startColor);
}

void MyButtonTextScr::setColor() {
    SetColor(color);
}

void MyButtonTextScr::SetColor(qx::Color c) {
    // Looking for the parts here lets a call made before the first OnEnable still reach them.
    FindParts();
    Paint(c);
    // Pressed and disabled looks stay as they were.
    if (auto* button = GetComponent<qx::Button>()) button->normalColor = c;
}

void MyButtonTextScr::SetSelect(bool selected) {
    SetColor(selected ? selectColor : color);
}
