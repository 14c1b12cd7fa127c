#include "world/StarScr.h"

#include <string>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "story/StoryScr.h"

QX_COMPONENT(StarScr) {
    r.method("Disable", &StarScr::Disable);
}

namespace {
constexpr float HIDE_AFTER = 10.f;
}

void StarScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (flag || !other->gameObject()->CompareTag("Player")) return;
    flag = true;
    if (auto* hero = other->gameObject()->GetComponent<HeroScr>()) hero->takeStar();
    Invoke("Disable", HIDE_AFTER);
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY && StoryScr::instance)
        qx::PlayerPrefs::SetInt("story_star" + std::to_string(StoryScr::instance->level), 1);
}

void StarScr::Disable() {
    gameObject()->SetActive(false);
}
