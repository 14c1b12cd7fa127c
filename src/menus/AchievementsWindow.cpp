/*
 * Shows the achievement catalogue with the unlocked entries marked and counted. Open finds or
 * makes the window and calls Fill, which merges the map of ids and unlock texts into a local copy
 * of the catalogue and hands the rows to the list. AchievementRow paints one entry, using its
 * title and text as localization keys.
 */
#include "menus/AchievementsWindow.h"

#include <vector>

#include "menus/ListOfButtons.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

QX_COMPONENT(AchievementsWindow) {
    r.field("list", &AchievementsWindow::list)
        .field("summary", &AchievementsWindow::summary)
        .method("Close", &AchievementsWindow::Close);
}

QX_COMPONENT(AchievementRow) {
    r.field("title", &AchievementRow::title)
        .field("text", &AchievementRow::text)
        .field("state", &AchievementRow::state)
        .field("icon", &AchievementRow::icon)
        .field("lockedColor", &AchievementRow::lockedColor)
        .field("unlockedColor", &AchievementRow::unlockedColor)
        .field("titleColor", &AchievementRow::titleColor);
}

AchievementsWindow* AchievementsWindow::Open(const std::map<std::string, std::string>& unlocked) {
    qx::Engine* engine = qx::Engine::Current();
    if (!engine) return nullptr;
    // Close only deactivates the window, so the search has to include inactive objects; otherwise
    // every reopening would make another window.
    AchievementsWindow* w = engine->FindObjectOfType<AchievementsWindow>(true);
    if (!w) {
        auto* canvas = engine->FindObjectOfType<qx::Canvas>();
        if (!canvas) {
            qx::Log::Warning("No canvas to show the achievements on");
            return nullptr;
        }
        qx::GameObject* go = engine->Instantiate(TEMPLATE, canvas->transform());
        w = go ? go->GetComponent<AchievementsWindow>() : nullptr;
        if (!w) return nullptr;
    }
    w->gameObject()->SetActive(true);
    // Later siblings draw over earlier ones on a canvas, so this puts the window on top of its
    // neighbours.
    w->transform()->SetAsLastSibling();
    w->Fill(unlocked);
    return w;
}

void AchievementsWindow::Fill(const std::map<std::string, std::string>& unlocked) {
    std::vector<AchievementInfo> rows = AchievementCatalogue();
    int count = 0;
    for (auto& a : rows) {
        // An entry with an empty id stays locked even if the map has an empty key, yet it still
        // counts in the total.
        auto it = a.id.empty() ? unlocked.end() : unlocked.find(a.id);
        a.unlocked = it != unlocked.end();
        if (a.unlocked) {
            a.when = it->second;
            ++count;
        }
    }
    if (list) list->CreateList(rows);
    if (summary) summary->text = std::to_string(count) + " / " + std::to_string(rows.size());
}

void AchievementsWindow::Close() {
    gameObject()->SetActive(false);
}

void AchievementRow::SetInfo(const AchievementInfo& a) {
    info = a;
    if (title) title->text = qx::Localization::GetText(a.title);
    if (text) text->text = qx::Localization::GetText(a.text);
    if (state) state->text = a.unlocked ? qx::Localization::GetText("ach_unlocked") + " " + a.when
                                        : qx::Localization::GetText("ach_locked");
    const qx::Color c = a.unlocked ? unlockedColor : lockedColor;
    if (icon) icon->color = c;
    // An unlocked title has its own colour, apart from the icon's unlockedColor; a locked row uses
    // lockedColor for both.
    if (title) title->color = a.unlocked ? titleColor : lockedColor;
}
