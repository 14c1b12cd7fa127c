/*
 * Plays a named animator state whenever the object is enabled, at once or after delay seconds.
 * Awake fetches the animator that Play relies on and sets its speed once, so a later change to the
 * speed field does not reach it.
 */
#include "foundation/MyAnimationControllerScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Animator.h"

QX_COMPONENT(MyAnimationControllerScr) {
    r.field("strMas", &MyAnimationControllerScr::strMas)
        .field("delay", &MyAnimationControllerScr::delay)
        .field("speed", &MyAnimationControllerScr::speed)
        .field("index", &MyAnimationControllerScr::index)
        .method("Play", &MyAnimationControllerScr::Play)
        .method("LauncAnim", &MyAnimationControllerScr::LauncAnim);
}

void MyAnimationControllerScr::Awake() {
    anim = GetComponent<qx::Animator>();
    if (anim) anim->speed = speed;
}

void MyAnimationControllerScr::OnEnable() {
    // The delayed call goes by name, so renaming LauncAnim means changing this string too.
    if (delay != 0) Invoke("LauncAnim", delay);
    else LauncAnim();
}

void MyAnimationControllerScr::Play(int which) {
    // A missing animator or an index outside strMas, such as 3 with three names, plays nothing.
    if (!anim || which < 0 || static_cast<size_t>(which) >= strMas.size()) return;
    anim->Play(strMas[static_cast<size_t>(which)]);
}
