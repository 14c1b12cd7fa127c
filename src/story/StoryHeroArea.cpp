/*
 * Forwards trigger entries and exits as scene events after StoryHero::Is has accepted the
 * collider, so other colliders cause no event.
 */
#include "story/StoryHeroArea.h"

#include "platform/Registry.h"
#include "story/StoryHero.h"

QX_COMPONENT(StoryHeroArea) {
    r.field("onEnter", &StoryHeroArea::onEnter).field("onExit", &StoryHeroArea::onExit);
}

void StoryHeroArea::OnTriggerEnter2D(qx::Collider2D* other) {
    if (StoryHero::Is(other)) onEnter.Invoke();
}

void StoryHeroArea::OnTriggerExit2D(qx::Collider2D* other) {
    if (StoryHero::Is(other)) onExit.Invoke();
}
