/*
 * Decides at start whether a book shows, and otherwise hands its place to an icon whose sparkles
 * are toned down by the levels still missing.
 */
#include "story/StoryLevelBlock.h"

#include "gameplay/SaveManager.h"
#include "menus/SparkleAlphaScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

// Registered under their own names, without the namespace.
using StoryLevelBlock = SomeUI::StoryLevelBlock;
using StoryAddBoock = SomeUI::StoryAddBoock;

QX_COMPONENT(StoryLevelBlock) {
    r.field("openFrom", &StoryLevelBlock::openFrom).field("NextPart", &StoryLevelBlock::NextPart);
}

QX_COMPONENT(StoryAddBoock) {
    r.field("ps", &StoryAddBoock::ps).method("Configure", &StoryAddBoock::Configure);
}

namespace SomeUI {

void StoryLevelBlock::Start() {
    const int reached = SaveManager::GetStoryMaxLevel();
    if (reached >= openFrom) return;
    gameObject()->SetActive(false);
    // With openFrom at 20, a player at 14 sees neither book nor icon; at 15 the icon appears and
    // gets 4, at 19 it gets 0 and keeps its full look.
    if (!NextPart || reached < openFrom - 5) return;
    NextPart->SetActive(true);
    NextPart->transform()->SetPosition(transform()->position());
    if (auto* icon = NextPart->GetComponent<StoryAddBoock>()) icon->Configure(openFrom - reached - 1);
}

void StoryAddBoock::Configure(int arg) {
    if (arg <= 0) return;
    for (SparkleAlphaScr* sparkle : gameObject()->GetComponentsInChildren<SparkleAlphaScr>(true)) {
        // The range is scaled in place, so a second Configure call would fade it further: 1
        // becomes 0.7, then 0.49.
        sparkle->AlphaRange = sparkle->AlphaRange * 0.7f;
        if (arg >= 4) sparkle->transform()->SetLocalScale({0.2f, 0.2f, 1});
        else if (arg >= 3) sparkle->transform()->SetLocalScale({0.66f, 0.66f, 1});
    }
    if (arg >= 2 && ps) ps->SetActive(false);
}

} // namespace SomeUI
