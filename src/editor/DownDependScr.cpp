/*
 * Passes the parent and child tool buttons on to ConEditScr and paints which of the three tool
 * modes is on. No mode variable is kept: an image's colour is the only record here of its being
 * on. The button is repainted even when there is no ConEditScr instance to take the call.
 */
#include "editor/DownDependScr.h"

#include "editor/ConEditScr.h"
#include "foundation/MyFunc.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(DownDependScr) {
    r.field("images", &DownDependScr::images)
        .method("clkAddParent", &DownDependScr::clkAddParent)
        .method("clkAddChild", &DownDependScr::clkAddChild)
        .method("clkRemoveChild", &DownDependScr::clkRemoveChild)
        .method("clkRemoveParent", &DownDependScr::clkRemoveParent)
        .method("clkRemoveAllChild", &DownDependScr::clkRemoveAllChild);
}

qx::Color DownDependScr::Normal(size_t i) {
    return MyFunc::setColor(i == 2 ? NORMAL_REMOVE : NORMAL_ADD);
}

qx::Color DownDependScr::Active(size_t i) {
    return i == 2 ? ACTIVE_REMOVE : ACTIVE_ADD;
}

void DownDependScr::OnEnable() {
    // Showing the panel starts with no mode lit, whatever was lit when it was hidden.
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->color = Normal(i);
}

void DownDependScr::Toggle(size_t toggled) {
    for (size_t i = 0; i < images.size(); ++i) {
        qx::Graphic* img = images[i].get();
        if (!img) continue;
        // The colour is compared with the active one to learn the state, so painting these images
        // elsewhere would upset the next press. With image 1 lit, a press on 0 lights 0 and resets
        // 1; a second press on 0 leaves none lit.
        if (i == toggled)
            img->color = img->color == Active(i) ? Normal(i) : Active(i);
        else
            img->color = Normal(i);
    }
}

void DownDependScr::clkAddParent() {
    if (ConEditScr* panel = ConEditScr::instance.get()) panel->AddParent();
    Toggle(0);
}

void DownDependScr::clkAddChild() {
    if (ConEditScr* panel = ConEditScr::instance.get()) panel->AddChild();
    Toggle(1);
}

void DownDependScr::clkRemoveChild() {
    if (ConEditScr* panel = ConEditScr::instance.get()) panel->RemoveChild();
    Toggle(2);
}

void DownDependScr::clkRemoveParent() {
    // No Toggle here or in clkRemoveAllChild: neither has an image in the list, and a lit mode
    // stays lit.
    if (ConEditScr* panel = ConEditScr::instance.get()) panel->RemoveParent();
}

void DownDependScr::clkRemoveAllChild() {
    if (ConEditScr* panel = ConEditScr::instance.get()) panel->RemoveAllChild();
}
