/*
 * Lets an object tagged "Player" take the star once, then plays its exit in stages. The hero is
 * told first; sound and floating start at once, fading follows after FADE_AFTER, and the whole
 * object is switched off after HIDE_AFTER. Both delayed steps are invoked by name, so those names
 * must stay registered. In story mode the star is also saved for its level.
 */
#include "world/StarScr.h"

#include <string>

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "online/PlayGameServices.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "story/StoryScr.h"

QX_COMPONENT(StarScr) {
    r.method("Disable", &StarScr::Disable).method("StartDis", &StarScr::StartDis);
}

namespace {
constexpr float HIDE_AFTER = 10.f;
constexpr float FADE_AFTER = 0.5f;
constexpr qx::Vector3 FLOAT_TO{0, 20, 0};
constexpr float FLOAT_SPEED = 1.f / 12.f;
constexpr float FADE_SPEED = 1.f / 60.f;
} // namespace

void StarScr::Awake() {
    sprites.clear();
    for (qx::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true)) sprites.emplace_back(sr);
    aus = GetComponent<qx::AudioSource>();
}

void StarScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (flag || !other->gameObject()->CompareTag("Player")) return;
    // Set before anything else happens, so further contacts, from a second collider for instance,
    // can't take the star twice.
    flag = true;
    if (auto* hero = other->gameObject()->GetComponent<HeroScr>()) hero->takeStar();
    Invoke("Disable", HIDE_AFTER);
    TakeAnimation();
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY && StoryScr::instance) {
        // One key per level, such as "story_star7" for level 7, written before the check that
        // follows so that it can count this star.
        qx::PlayerPrefs::SetInt("story_star" + std::to_string(StoryScr::instance->level), 1);
        PlayGameServices::CheckStoryStars();
    }
}

void StarScr::TakeAnimation() {
    if (MyConst::isSound && aus) aus->Play();
    // An inactive star neither floats nor gets a fade scheduled.
    if (!gameObject()->activeInHierarchy()) return;
    for (const auto& sr : sprites) {
        // The star's own object stays where it is: only pictures below it float.
        if (!sr || sr->gameObject() == gameObject()) continue;
        StartCoroutine(MyCoroutine::MoveTransform(qx::Ref<qx::Transform>(sr->transform()), FLOAT_TO, FLOAT_SPEED, true));
    }
    Invoke("StartDis", FADE_AFTER);
}

void StarScr::StartDis() {
    // A star the room took off the field has nothing left to fade.
    if (!gameObject()->activeInHierarchy()) return;
    for (const auto& sr : sprites)
        if (sr) StartCoroutine(MyCoroutine::ChangeAlpha(sr, 0.f, FADE_SPEED));
}

void StarScr::Disable() {
    // The taken flag stays set, so switching the object on again doesn't make the star available.
    gameObject()->SetActive(false);
}
