/*
 * Changes image colours in two ways: a fade that moves alpha one step per physics tick, and a
 * colour list stepped through on request. The fade works on its own copy of the colour, taken in
 * Awake.
 */
#include "menus/MyImageColorScr.h"

#include "foundation/MyCoroutine.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(MyImageColorScr) {
    r.field("needAlpha", &MyImageColorScr::needAlpha)
        .field("speed", &MyImageColorScr::speed)
        .field("disableAtEnd", &MyImageColorScr::disableAtEnd)
        .field("restartAtEnd", &MyImageColorScr::restartAtEnd)
        .field("dsos", &MyImageColorScr::dsos)
        .field("id", &MyImageColorScr::id);
}

QX_COMPONENT(MyImageColorChangeScr) {
    r.field("imgList", &MyImageColorChangeScr::imgList)
        .field("clrList", &MyImageColorChangeScr::clrList)
        .field("id", &MyImageColorChangeScr::id)
        .method("NextColor", &MyImageColorChangeScr::NextColor);
}

QX_COMPONENT(MyImageScr) {
    r.field("speed", &MyImageScr::speed);
}

void MyImageColorScr::Awake() {
    img = GetComponent<qx::Image>();
    if (img) clr = img->color;
}

void MyImageColorScr::FixedUpdate() {
    // Alpha equal to the target means idle, so the end actions run once, on the step that arrives,
    // and not at all if the alpha starts there.
    if (clr.a == needAlpha) return;
    clr.a = MyCoroutine::MoveToward(clr.a, needAlpha, speed);
    if (img) img->color = clr;
    if (clr.a != needAlpha) return;
    if (disableAtEnd) gameObject()->SetActive(false);
    if (restartAtEnd) {
        qx::Engine* engine = gameObject()->engine();
        engine->LoadScene(engine->ActiveSceneIndex());
    }
    if (dsos) dsos->doThis(id);
}

void MyImageColorChangeScr::NextColor() {
    if (clrList.empty()) return;
    ++id;
    // With 4 colours the id runs 0, 1, 2 and back to 0; with 1 or 2 colours it stays at 0.
    if (id >= static_cast<int>(clrList.size()) - 1) id = 0;
    for (const auto& img : imgList)
        if (img) img->color = clrList[static_cast<size_t>(id)];
}

void MyImageScr::Awake() {
    img = GetComponent<qx::Image>();
}
