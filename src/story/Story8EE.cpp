/*
 * Flips one sprite on a repeating timer and, apart from that, plays a short timed show on a click.
 * Click raises flag and books both later steps; Drop hides the pictures and lowers flag, so clicks
 * in between are ignored.
 */
#include "story/Story8EE.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"

using StoryOnly::Story8EE;

QX_COMPONENT(Story8EE) {
    r.field("aus", &Story8EE::aus)
        .field("go1", &Story8EE::go1)
        .field("go2", &Story8EE::go2)
        .field("lsr", &Story8EE::lsr)
        .field("flipPeriod", &Story8EE::flipPeriod)
        .field("go2Delay", &Story8EE::go2Delay)
        .field("runTime", &Story8EE::runTime)
        .method("Click", &Story8EE::Click)
        .method("change", &Story8EE::change)
        .method("Go2On", &Story8EE::Go2On)
        .method("Drop", &Story8EE::Drop);
}

namespace StoryOnly {

void Story8EE::Start() {
    InvokeRepeating("change", flipPeriod, flipPeriod);
}

void Story8EE::change() {
    if (qx::SpriteRenderer* sr = lsr.get()) sr->flipY = !sr->flipY;
}

void Story8EE::Click() {
    if (flag) return;
    flag = true;
    // A sound effect like any other: it keeps quiet when the player turned sounds off.
    if (qx::AudioSource* a = aus.get(); a && MyConst::isSound) a->Play();
    if (go1) go1->SetActive(true);
    // Both delays count from the click: by default the second picture appears at 7 seconds and
    // both vanish at 12. go2Delay has to stay below runTime, or the second picture would come on
    // after Drop and remain.
    Invoke("Go2On", go2Delay);
    Invoke("Drop", runTime);
}

void Story8EE::Go2On() {
    if (go2) go2->SetActive(true);
}

void Story8EE::Drop() {
    if (go1) go1->SetActive(false);
    if (go2) go2->SetActive(false);
    flag = false;
}

} // namespace StoryOnly
