#include "editor/DownMoveTypeParams.h"

#include "editor/ConParam.h"
#include "editor/ConstructorObjScr.h"
#include "foundation/MyFunc.h"
#include "platform/Registry.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(DownMoveTypeParams) {
    r.base<DownSetterParams>()
        .field("currentType", &DownMoveTypeParams::currentType)
        .field("sprites", &DownMoveTypeParams::sprites)
        .field("btnImg", &DownMoveTypeParams::btnImg)
        .method("IncrementMoveType", &DownMoveTypeParams::IncrementMoveType);
}

void DownMoveTypeParams::ChangeParam(int id, const std::string& value) {
    DownSetterParams::ChangeParam(id, value);
    if (id == 0) SetMoveType(value);
}

void DownMoveTypeParams::IncrementMoveType() {
    ConstructorObjScr* sel = Selected();
    if (!sel) return;
    // A typed type outside -1..3 still steps into the cycle.
    // Wide arithmetic: a typed number near the integer limit must not overflow.
    currentType = static_cast<int>((((static_cast<long long>(currentType) + 2) % 5) + 5) % 5 - 1);
    // Only the stored value changes: the row and the object's look keep what they show.
    if (sel->parameters && !sel->parameters->param.empty()) sel->parameters->param[0] = std::to_string(currentType);
    ShowPicture();
}

void DownMoveTypeParams::SetMoveType(const std::string& type) {
    currentType = MyFunc::ToInt(type);
    ShowPicture();
}

void DownMoveTypeParams::ShowPicture() {
    const long long at = static_cast<long long>(currentType) + 1;
    if (btnImg && at >= 0 && at < static_cast<long long>(sprites.size()))
        btnImg->sprite = qx::Sprites::Get(sprites[static_cast<size_t>(at)]);
}
