/*
 * Turns pointer events on scene objects into a drag, a switch of another object's active state,
 * and a button's pressed look and click action. Each component subscribes to qx::WorldPointer in
 * Awake and then acts only when its handlers are called. Later events rely on state stored
 * earlier: a drag uses the positions noted at the press, a release uses the scale noted in Awake.
 */
#include "foundation/MyMoveTrByMouseScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(MyMoveTrByMouseScr) {
    r.field("minMaxX", &MyMoveTrByMouseScr::minMaxX).field("minMaxY", &MyMoveTrByMouseScr::minMaxY);
}
QX_COMPONENT(SetOnMouseDownScr) {
    r.field("mode", &SetOnMouseDownScr::mode)
        .field("stuff", &SetOnMouseDownScr::stuff)
        .field("cd", &SetOnMouseDownScr::cd)
        .method("EndCooldown", &SetOnMouseDownScr::EndCooldown);
}
QX_COMPONENT(LikeButtonScr) {
    r.field("ds", &LikeButtonScr::ds)
        .field("changeColor", &LikeButtonScr::changeColor)
        .field("changeScale", &LikeButtonScr::changeScale);
}

// ---------------------------------------------------------------- MyMoveTrByMouseScr

namespace {

// One axis of the drag: follows the finger when the range is open, then clamps to it unless
// the range is (0, 0), which means no limit.
float DragAxis(float start, float fingerMoved, qx::Vector2 range) {
    // Equal ends ignore the finger: (0, 0) leaves the axis at start, (3, 3) puts it at 3. With
    // (-2, 5), a start of 4 moved by 3 gives 7, clamped to 5.
    float v = range.x != range.y ? start + fingerMoved : start;
    if (range.x != 0 || range.y != 0) v = qx::Mathf::Clamp(v, std::min(range.x, range.y), std::max(range.x, range.y));
    return v;
}

} // namespace

void MyMoveTrByMouseScr::Awake() { qx::WorldPointer::Listen(*this); }

void MyMoveTrByMouseScr::OnWorldPointerDown(const qx::WorldPointerEvent& e) {
    clkPos = e.worldPosition;
    startPos = transform()->localPosition();
}

// Computed from the press each time, not added up per event, so movement beyond a limit does not
// shift the object against the finger when it returns.
void MyMoveTrByMouseScr::OnWorldPointerDrag(const qx::WorldPointerEvent& e) {
    transform()->SetLocalPosition({DragAxis(startPos.x, e.worldPosition.x - clkPos.x, minMaxX),
                                   DragAxis(startPos.y, e.worldPosition.y - clkPos.y, minMaxY), startPos.z});
}

// ---------------------------------------------------------------- SetOnMouseDownScr

void SetOnMouseDownScr::Awake() { qx::WorldPointer::Listen(*this); }

void SetOnMouseDownScr::OnWorldPointerDown(const qx::WorldPointerEvent&) {
    if (flag) return;
    // Set before stuff is checked, so a press counts even with nothing to switch. With cd 0 no
    // EndCooldown is scheduled here.
    flag = true;
    if (cd != 0) Invoke("EndCooldown", cd);
    if (!stuff) return;
    if (mode == 0) {
        stuff->SetActive(true);
    } else if (mode == 1) {
        stuff->SetActive(false);
    } else if (mode == 2) {
        // Off first, because SetActive(true) alone would change nothing on an object that is
        // already active.
        stuff->SetActive(false);
        stuff->SetActive(true);
    }
}

// ---------------------------------------------------------------- LikeButtonScr

void LikeButtonScr::Awake() {
    oldScale = transform()->localScale();
    qx::WorldPointer::Listen(*this);
}

void LikeButtonScr::OnWorldPointerDown(const qx::WorldPointerEvent&) {
    if (changeColor)
        if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->color = {0.5f, 0.5f, 0.5f, 1};
    if (changeScale) transform()->SetLocalScale(transform()->localScale() * 1.1f);
}

// Restores white, not the colour the sprite had before the press.
void LikeButtonScr::OnWorldPointerUp(const qx::WorldPointerEvent&) {
    if (changeColor)
        if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->color = qx::Color::white();
    if (changeScale) transform()->SetLocalScale(oldScale);
}

void LikeButtonScr::OnWorldPointerClick(const qx::WorldPointerEvent&) {
    if (ds) ds->doThis(0);
}
