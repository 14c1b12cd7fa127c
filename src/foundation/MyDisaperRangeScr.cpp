#include "foundation/MyDisaperRangeScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyDisaperRangeScr) {
    r.field("minMaxY", &MyDisaperRangeScr::minMaxY).field("clr", &MyDisaperRangeScr::clr);
}
QX_COMPONENT(CopyTextScr) { r.field("text", &CopyTextScr::text).method("CopyText", &CopyTextScr::CopyText); }

// ---------------------------------------------------------------- MyDisaperRangeScr

void MyDisaperRangeScr::Awake() {
    tm = GetComponent<qx::TextMesh>();
    Check();
}

void MyDisaperRangeScr::OnEnable() { Check(); }
void MyDisaperRangeScr::Update() { Check(); }

void MyDisaperRangeScr::Check() {
    const float y = transform()->position().y;
    const bool inside = y > minMaxY.x && y < minMaxY.y;
    if (flag == inside) return;
    flag = inside;
    if (tm) tm->color = inside ? clr : qx::Color::clear();
}

// ---------------------------------------------------------------- CopyTextScr

void CopyTextScr::Awake() {
    tm = GetComponent<qx::TextMesh>();
    CopyText();
    InvokeRepeating("CopyText", PERIOD, PERIOD);
}

void CopyTextScr::CopyText() {
    if (tm && text) tm->text = text->text;
}
