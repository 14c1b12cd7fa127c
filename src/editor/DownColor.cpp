/*
 * Passes the selected object's colour and layer to the swatch and the layer field, and the user's
 * choices back to the object. The selection is looked up in ConstructionUIScr::selCos at each call
 * and not stored here, so without one the methods do nothing. Refresh must be called when the
 * selection changes elsewhere, as nothing here watches for it.
 */
#include "editor/DownColor.h"

#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/EditorColorPicker.h"
#include "editor/IFController.h"
#include "foundation/MyFunc.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(DownColor) {
    r.field("swatch", &DownColor::swatch)
        .field("ifc", &DownColor::ifc)
        .method("OpenPicker", &DownColor::OpenPicker)
        .method("SetLayer", &DownColor::SetLayer);
}

void DownColor::Awake() {
    instance = this;
}

void DownColor::OnDestroy() {
    // A newer panel may have taken the slot already, and its entry must survive this one's end.
    if (instance.get() == this) instance = nullptr;
}

void DownColor::Refresh() {
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    if (!sel) return;
    if (swatch) swatch->color = sel->myColor;
    if (ifc) ifc->SetValue(MyFunc::ToString(sel->GetLayer()));
}

void DownColor::OpenPicker() {
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    EditorColorPicker* picker = EditorColorPicker::instance.get();
    if (!sel || !picker) return;
    // Showing the object's colour reports nothing, so the first colour the player picks is taken.
    qx::Ref<DownColor> self(this);
    picker->Open(sel->myColor, [self](qx::Color c) {
        if (self) self->SetColor(c);
    });
}

void DownColor::SetColor(qx::Color clr) {
    // Looked up again, so a colour goes to the object selected when it arrives, which may differ
    // from the one the picker was opened on.
    ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    if (!sel) return;
    sel->SetColor(clr);
    if (swatch) swatch->color = clr;
}

void DownColor::SetLayer(std::string str) {
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) {
        sel->SetLayer(MyFunc::ToInt(str));
        // A layer the object cannot take shows the one it keeps.
        Refresh();
    }
}
