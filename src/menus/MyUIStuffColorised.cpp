/*
 * Applies one colour to every image and label in two lists, skipping empty slots; the mode
 * overload picks a constant and hands it to the colour overload.
 */
#include "menus/MyUIStuffColorised.h"

#include "foundation/MyConst.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

// SetColor is overloaded, so each registration casts to the version it means.
QX_COMPONENT(MyUIStuffColorised) {
    r.field("images", &MyUIStuffColorised::images)
        .field("texts", &MyUIStuffColorised::texts)
        .method("SetColor", static_cast<void (MyUIStuffColorised::*)(int)>(&MyUIStuffColorised::SetColor))
        .method("SetColorTo", static_cast<void (MyUIStuffColorised::*)(qx::Color)>(&MyUIStuffColorised::SetColor));
}

void MyUIStuffColorised::SetColor(qx::Color c) {
    for (const auto& img : images)
        if (img) img->color = c;
    for (const auto& t : texts)
        if (t) t->color = c;
}

void MyUIStuffColorised::SetColor(int mode) {
    SetColor(mode != 0 ? MyConst::MAIN_UI_COLOR : MyConst::UI_COLOR_DEACTIVE);
}
