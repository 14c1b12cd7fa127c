/*
 * Passes a numbered signal to a set of bots and, if asked, to the hero. SetParameters takes the
 * settings off the front of the map record and leaves the object ids in param, which Init later
 * turns into bots. DoIt evaluates the expressions first, so each firing sends the current type.
 */
#include "logic/AbilityActivator.h"

#include "foundation/MyFunc.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/bots/BotMove.h"

#include <algorithm>

QX_COMPONENT(AbilityActivator) {
    r.field("type", &AbilityActivator::type)
        .field("affectPlayer", &AbilityActivator::affectPlayer)
        .field("exprs", &AbilityActivator::exprs)
        .method("DoIt", &AbilityActivator::DoIt);
}

void AbilityActivator::SetParameters(std::vector<std::string> par, int) {
    // Values outside the range are pulled to its ends: "25" becomes 10. An absent entry leaves the
    // setting as it was.
    if (auto t = ParameterSlots::PopFront(par)) type = std::clamp(MyFunc::ToInt(*t), 0, MAX_SIGNAL);
    if (auto p = ParameterSlots::PopFront(par)) affectPlayer = MyFunc::ToBool(*p);
    param = std::move(par);
}

void AbilityActivator::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotIntInRange(exprs, 0, *this, reported, type, 0, MAX_SIGNAL);
    ParameterSlots::SlotBool(exprs, 1, *this, reported, affectPlayer);
}

// Rebuilds the list from param, so a second call does not add bots twice. Objects with no BotMove
// on them or below them are dropped.
void AbilityActivator::Init() {
    std::vector<qx::Ref<qx::GameObject>> found;
    ParameterSlots::AppendObjects(*this, param, found);
    objects.clear();
    for (const auto& go : found)
        if (go)
            if (auto* bot = go->GetComponentInChildren<BotMove>(true)) objects.emplace_back(bot);
}

void AbilityActivator::DoIt() {
    if (!gameObject()->activeSelf()) return;
    ReplaceConstantsWithExpressions();
    // The loop walks a copy, so a signal that leads to a change in objects cannot upset it.
    const std::vector<qx::Ref<BotMove>> bots = objects;
    for (const auto& bot : bots)
        if (BotMove* b = bot.get()) b->TakeSignal(type, SENDER_MARK);
    if (!affectPlayer) return;
    PlayerGOscr* player = PlayerGOscr::instance.get();
    if (HeroMoveScr* move = player ? player->hms.get() : nullptr) move->SetSignal(type);
}
