/*
 * Runs a list of volume goals on the object's player, one move per frame, with `id` as the current
 * step. Music being off returns before the programme is touched, so `flag` and `id` keep their
 * place until it is on again.
 */
#include "presentation/sound/MyAUSControllScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(MyAUSControllScr) {
    r.field("flag", &MyAUSControllScr::flag)
        .field("onEnable", &MyAUSControllScr::onEnable)
        .field("disableOnEnd", &MyAUSControllScr::disableOnEnd)
        .field("type", &MyAUSControllScr::type)
        .field("volume", &MyAUSControllScr::volume)
        .field("speed", &MyAUSControllScr::speed)
        .field("id", &MyAUSControllScr::id);
}

void MyAUSControllScr::Awake() {
    aus = GetComponent<qx::AudioSource>();
}

void MyAUSControllScr::OnEnable() {
    if (onEnable) flag = true;
}

void MyAUSControllScr::Update() {
    if (!aus) return;
    if (!MyConst::isMusic) {
        aus->volume = 0;
        return;
    }
    if (!flag || type != 0) return;
    const size_t step = static_cast<size_t>(id);
    if (id < 0 || step >= volume.size() || speed.empty()) {
        // Nothing (more) to do: the programme ends as after its last step.
        flag = false;
        id = 0;
        return;
    }
    const float goal = volume[step];
    // A list shorter than `volume` repeats its last entry: with speeds {0.1, 0.2} a third step
    // moves by 0.2.
    const float by = speed.size() == 1 ? speed[0] : (step < speed.size() ? speed[step] : speed.back());
    aus->volume = MyCoroutine::MoveToward(aus->volume, goal, by);
    // The step advances only on exact equality with the goal.
    if (aus->volume != goal) return;
    if (++id < static_cast<int>(volume.size())) return;
    flag = false;
    id = 0;
    gameObject()->SetActive(!disableOnEnd);
}
