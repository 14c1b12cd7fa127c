/*
 * Works as a one-frame mailbox: a number written into `soundId` is picked up in LateUpdate and
 * handed to the parent's bank.
 */
#include "presentation/sound/Rb2dReadWrite.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "presentation/sound/SoundBarScr.h"

QX_COMPONENT(Rb2dReadWrite) {
    r.field("isRead", &Rb2dReadWrite::isRead).field("soundId", &Rb2dReadWrite::soundId);
}

void Rb2dReadWrite::Awake() {
    isRead = CompareTag("Player");
}

void Rb2dReadWrite::LateUpdate() {
    // Taken and reset before the early returns, so a request that can't be played now is dropped,
    // not played late.
    const int id = soundId;
    soundId = -1;
    if (isRead || id < 0) return;
    if (!MyFunc::inCamera(transform()->position())) return;
    qx::Transform* parent = transform()->parent();
    if (auto* bank = parent ? parent->gameObject()->GetComponent<SoundBarScr>() : nullptr) bank->playIfNotPlaying(id);
}
