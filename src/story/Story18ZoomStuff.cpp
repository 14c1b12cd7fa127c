/*
 * Toggles a zoomed view, with isUsing holding which way it stands and isDelay blocking a further
 * change for guardTime seconds. StartUse opens the view or passes on to StopUse, and Update closes
 * it on a fresh press. Both directions arm the same guard, which Delay releases.
 */
#include "story/Story18ZoomStuff.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Animator.h"
#include "presentation/MyCameraScr.h"

QX_COMPONENT(Story18ZoomStuff) {
    r.field("aplhaSpeed", &Story18ZoomStuff::aplhaSpeed)
        .field("scaleSpeed", &Story18ZoomStuff::scaleSpeed)
        .field("moveSpd", &Story18ZoomStuff::moveSpd)
        .field("rama", &Story18ZoomStuff::rama)
        .field("anim", &Story18ZoomStuff::anim)
        .field("ausVz", &Story18ZoomStuff::ausVz)
        .field("ausVz_r", &Story18ZoomStuff::ausVz_r)
        .field("zoomWidth", &Story18ZoomStuff::zoomWidth)
        .field("zoomSpeed", &Story18ZoomStuff::zoomSpeed)
        .field("backSpeed", &Story18ZoomStuff::backSpeed)
        .field("guardTime", &Story18ZoomStuff::guardTime)
        .method("StartUse", &Story18ZoomStuff::StartUse)
        .method("StopUse", &Story18ZoomStuff::StopUse)
        .method("Delay", &Story18ZoomStuff::Delay);
}

namespace {
void Swap(qx::AudioSource* stop, qx::AudioSource* play) {
    // With sound off nothing is stopped either, so a clip already playing runs on.
    if (!MyConst::isSound) return;
    if (stop) stop->Stop();
    if (play) play->Play();
}
} // namespace

void Story18ZoomStuff::StartUse() {
    if (isUsing) {
        StopUse();
        return;
    }
    if (isDelay) return;
    isDelay = true;
    Invoke("Delay", guardTime);
    isUsing = true;
    if (anim) anim->Play("open");
    if (rama) rama->SetActive(true);
    if (MyCameraScr* cam = MyCameraScr::instance.get()) cam->changeSize(zoomWidth, zoomSpeed, false);
    Swap(ausVz_r.get(), ausVz.get());
}

void Story18ZoomStuff::StopUse() {
    // The guard is tested here too because Update calls this directly. The view stays in use, so
    // with a guard of 0.5 a tap at 0.3 seconds is dropped and one at 0.6 closes it.
    if (isDelay) return;
    isDelay = true;
    Invoke("Delay", guardTime);
    isUsing = false;
    if (MyCameraScr* cam = MyCameraScr::instance.get()) cam->changeSize(cam->fixWidth, backSpeed, false);
    if (rama) rama->SetActive(false);
    if (anim) anim->Play("close");
    Swap(ausVz.get(), ausVz_r.get());
}

void Story18ZoomStuff::Delay() {
    qx::Log::Debug("Delay");
    isDelay = false;
}

void Story18ZoomStuff::Update() {
    if (!isUsing) return;
    bool pressed = qx::Input::GetMouseButtonDown(0);
    // The loop ends at the first touch that has just begun; a finger held down from before does
    // not count.
    for (int i = 0; !pressed && i < qx::Input::touchCount(); ++i)
        pressed = qx::Input::GetTouch(i).phase == qx::TouchPhase::Began;
    if (pressed) StopUse();
}
