#include "story/KeyStory13.h"

#include "gameplay/HeroScr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

namespace StoryOnly {

QX_COMPONENT(KeyStory13) {
    r.base<KeyScr>().field("bossState", &KeyStory13::bossState).method("Refresh", &KeyStory13::Refresh);
}

void KeyStory13::Awake() {
    // The ordinary key's set-up first: without its start, look and sound the key could not be carried,
    // dropped or put back. Its random place beside the carrier is drawn aside from the game's stream:
    // adding the chapter's key must not change the machine's choice of attacks.
    {
        const qx::Random::Aside aside;
        KeyScr::Awake();
    }
    startLocalPos = transform()->localPosition();
    startParent = transform()->parent();
}

void KeyStory13::Refresh() {
    if (bossState != 0) return;
    KeyScr::Refresh();
    gameObject()->SetActive(true);
    if (transform()->parent() != startParent.get()) transform()->SetParent(startParent.get());
    transform()->SetLocalPosition(startLocalPos);
}

} // namespace StoryOnly
