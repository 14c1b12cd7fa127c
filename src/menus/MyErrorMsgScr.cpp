/*
 * Times two kinds of message box with delayed calls by name: one destroys its object at the end,
 * the other only deactivates it.
 */
#include "menus/MyErrorMsgScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyErrorMsgScr) {
    r.field("timer", &MyErrorMsgScr::timer)
        .field("txt", &MyErrorMsgScr::txt)
        .method("setText", &MyErrorMsgScr::setText)
        .method("dest", &MyErrorMsgScr::dest);
}

QX_COMPONENT(MyMessageScr) {
    r.field("showTime", &MyMessageScr::showTime)
        .field("tmp", &MyMessageScr::tmp)
        .method("Show", &MyMessageScr::Show)
        .method("close", &MyMessageScr::close);
}

// The label is looked up only when none is set, as the first child of the first child.
void MyErrorMsgScr::Awake() {
    if (!txt)
        if (qx::Transform* panel = transform()->GetChild(0))
            if (qx::Transform* label = panel->GetChild(0)) txt = label->gameObject()->GetComponent<qx::Text>();
    if (timer != 0) Invoke("dest", timer);
}

// Unlike Awake, this schedules the removal for a timer of 0 too.
void MyErrorMsgScr::setText(const std::string& text, float timer_f) {
    timer = timer_f;
    if (txt) txt->text = text;
    Invoke("dest", timer);
}

void MyErrorMsgScr::dest() {
    qx::Destroy(gameObject());
}

// Starts the countdown only; the object is not activated here.
void MyMessageScr::Show() {
    if (showTime != 0) Invoke("close", showTime);
}

void MyMessageScr::close() {
    gameObject()->SetActive(false);
}
