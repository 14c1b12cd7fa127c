/*
 * Paints what enters its trigger: the local hero through HeroScr, anything else through the
 * SpriteRenderer on the object that was hit. Both paths end in PlaySound, which uses the source
 * fetched in Awake.
 */
#include "world/stuff/StuffColor.h"

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/stuff/MachineIntake.h"

QX_COMPONENT(StuffColor) {
    r.field("clr", &StuffColor::clr)
        .field("colorSR", &StuffColor::colorSR)
        .field("whatColor", &StuffColor::whatColor)
        .method("PlaySound", &StuffColor::PlaySound);
}

void StuffColor::Awake() {
    if (colorSR) colorSR->color = clr;
    aus = GetComponent<qx::AudioSource>();
}

void StuffColor::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!other || other->isTrigger()) return;
    if (GameScr::forMe(other)) {
        HeroScr* hero = MachineIntake::LocalHero(other);
        if (!hero) return;
        // SetColors takes both colours, so the part not painted is passed back as it is. With any
        // other `whatColor` nothing is painted, but the sound still plays.
        if (whatColor == 0) hero->SetColors(clr, hero->getPantsColor());
        else if (whatColor == 1) hero->SetColors(hero->getBodyColor(), clr);
        PlaySound();
        return;
    }
    if (auto* sr = other->gameObject()->GetComponent<qx::SpriteRenderer>()) {
        sr->color = clr;
        PlaySound();
    }
}

void StuffColor::PlaySound() {
    if (aus && MyFunc::IsPlaySound(transform())) aus->Play();
}
