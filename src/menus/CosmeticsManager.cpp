/*
 * Finds accessory templates by number, creates them on a figure and records which accessory holds
 * each slot. PlayerInit settles the owner, colours and drawing base, then loads the accessories:
 * the figure is reset, each entry is added and the covered body parts are hidden. One accessory
 * may be recorded under several slots, so code that acts once per accessory first drops the
 * repeats. Later changes go through ReplaceCosmetics, RemoveCosmetic and UpdatePlayerColors, or
 * through the colour actions kept by accessory number.
 */
#include "menus/CosmeticsManager.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "foundation/MyDisableTimerScr.h"
#include "gameplay/AnimatorControllerScr.h"
#include "gameplay/GameScr.h"
#include "gameplay/GraveScr.h"
#include "gameplay/HeroScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(CosmeticsManager) {
    r.field("playerVisuals", &CosmeticsManager::playerVisuals)
        .field("body", &CosmeticsManager::body)
        .field("eyes", &CosmeticsManager::eyes)
        .field("legs", &CosmeticsManager::legs)
        .field("pants", &CosmeticsManager::pants)
        .field("graveSR", &CosmeticsManager::graveSR)
        .field("hookSR", &CosmeticsManager::hookSR)
        .field("defaultDashEffect", &CosmeticsManager::defaultDashEffect)
        .field("nicknameFollower", &CosmeticsManager::nicknameFollower)
        .field("BaseLayer", &CosmeticsManager::BaseLayer);
}

namespace {
void Switch(const std::vector<qx::Ref<qx::SpriteRenderer>>& list, bool on) {
    for (const auto& sr : list)
        if (sr) sr->SetEnabled(on);
}

void SetNickY(qx::Transform& t, float y) {
    qx::Vector3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
}
} // namespace

// Gives a path below the templates folder without its extension: for id 7 with a file hat.json,
// AccessoriesPath followed by "7/hat". An empty result means there is no such accessory, and
// callers test for that.
std::string AccessoryObjects::TemplateOf(int id) {
    if (id < 0) return {};
    std::string folder(AccessoriesPath);
    folder += std::to_string(id);
    folder += '/';
    // With an error code a missing folder gives an empty listing instead of an exception.
    std::error_code ec;
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(qx::Content::Root() / "templates" / folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") found.push_back(e.path().stem().string());
    if (found.empty()) return {};
    // Directory order is unspecified; sorting makes the pick the same everywhere when a folder
    // holds several templates.
    std::sort(found.begin(), found.end());
    folder += found.front();
    return folder;
}

std::vector<int> AccessoryObjects::AllIds() {
    std::vector<int> ids;
    std::error_code ec;
    for (const auto& e :
         std::filesystem::directory_iterator(qx::Content::Root() / "templates" / std::string(AccessoriesPath), ec)) {
        const std::string name = e.path().filename().string();
        // Only names of one to six digits pass, so std::stoi below can neither fail nor overflow.
        // A folder that yields no template is left out of the result.
        if (!e.is_directory() || name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit) || name.size() > 6)
            continue;
        const int id = std::stoi(name);
        if (!TemplateOf(id).empty()) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void CosmeticsManager::Awake() {
    // Taken before any accessory lifts the nickname: AddCosmetic measures its offsets from this
    // height and ResetCosmetics returns to it.
    if (nicknameFollower) startNicknameYOffset = nicknameFollower->localPosition().y;
}

void CosmeticsManager::PlayerInit(int remoteOwner) {
    owner = remoteOwner;
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    const qx::NetPlayer* p = owner == qx::kNoActor ? nullptr : net.FindPlayer(owner);
    if (p) {
        std::tie(BodyColor, PantsColor) = AccessoryHelper::GetPlayerColors(p->props);
        const int players = GameScr::instance ? static_cast<int>(GameScr::instance->playerList.size()) : 0;
        // Gives each room player's figure its own band of the drawing order, 20 apart: with 2
        // players in the list the base drops by 41, with 3 by 61. The base is changed relative to
        // its current value, so a second call would lower it again.
        BaseLayer -= 20 * players + 1;
    } else {
        Instance = this;
        BodyColor = MyFunc::getColor("body", qx::Color::white());
        PantsColor = MyFunc::getColor("pants", qx::Color::black());
    }
    // Comes last because each accessory takes the drawing base and the colours from this manager
    // when it is initialised.
    LoadCosmetics();
}

void CosmeticsManager::LoadCosmetics() {
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    // A figure with no room player (the local hero, a menu figure) wears what is saved, in a room
    // too: the customisation window saves what its figure wears.
    if (owner == qx::kNoActor || !net.InRoom()) {
        LoadCosmetics(AccessorySaveManager::GetEquipped());
        return;
    }
    const qx::NetPlayer* p = net.FindPlayer(owner);
    if (!p) {
        // An empty table still resets the figure, so an owner who is no longer found in the room
        // is shown without accessories.
        LoadCosmetics(CosmeticTable{});
        return;
    }
    // A damaged list from a peer leaves the hero as it is.
    if (auto table = AccessoryHelper::GetPlayerCosmetics(p->props)) LoadCosmetics(*table);
}

void CosmeticsManager::LoadCosmetics(const CosmeticTable& table) {
    // In story mode a hero is neither reset nor dressed; figures without a HeroScr still are.
    if (GetComponent<HeroScr>() && GameScr::gameType == MyConst::MAP_TYPE_STORY) return;
    // The slots have to be emptied first, since AddCosmetic refuses an accessory whose slot is
    // taken.
    ResetCosmetics();
    for (const auto& [id, colors] : table)
        AddCosmetic(id, &colors);
    DisableHiddenParts();
}

std::string CosmeticsManager::OwnerText() const {
    if (owner == qx::kNoActor) return "Player";
    std::string text = "#";
    text += std::to_string(owner);
    return text;
}

// Creates the accessory first, because its slots are read from its Cosmetic, and destroys it again
// if one of them is taken. The failing exits all come before the figure's own parts or the slot
// table are touched, so a false result leaves what was worn in place.
bool CosmeticsManager::AddCosmetic(int id, const std::vector<qx::Color32>* colors) {
    const std::string path = AccessoryObjects::TemplateOf(id);
    if (path.empty()) {
        std::string line = "Attempted to get a non-existent cosmetic (";
        line += std::to_string(id);
        line += "). Either that guy is a dev, or a cheater.";
        qx::Log::Error(line);
        return false;
    }
    qx::Engine& engine = *gameObject()->engine();
    qx::GameObject* go = nullptr;
    try {
        go = engine.Instantiate(path, transform());
    } catch (const qx::ContentError& e) {
        qx::Log::Error(std::string("Accessory ").append(std::to_string(id)).append(" does not load: ").append(e.what()));
        return false;
    }
    Cosmetic* c = go->GetComponent<Cosmetic>();
    if (!c) {
        qx::Log::Error(std::string("Accessory template without its Cosmetic: ").append(path));
        engine.DestroyImmediate(go);
        return false;
    }
    for (CosmeticsSlot slot : c->Slots()) {
        auto held = currentCosmetics.find(slot);
        if (held == currentCosmetics.end()) continue;
        std::string line = "(";
        line += OwnerText();
        line += ") Attempted to create a cosmetic (";
        line += std::to_string(id);
        line += ") for an already occupied slot (";
        line += SlotName(slot);
        line += ", ";
        line += std::to_string(held->second.first);
        line += ").";
        qx::Log::Error(line);
        engine.DestroyImmediate(go);
        return false;
    }
    // This is the general parent for an accessory that turns with the player; the hook, grave,
    // dash and leg cases below replace it with their own.
    if (c->followPlayerDirection && playerVisuals) go->transform()->SetParent(playerVisuals.get(), false);
    bool dashTakeover = false;

    // Only the first matching case applies: an accessory marked as a hook that also has leg pieces
    // goes to the hook, and its pieces stay where they are.
    if (c->isHook && hookSR) {
        go->transform()->SetParent(hookSR->transform(), false);
        hookSR->SetEnabled(false);
    } else if (c->graveSR && graveSR) {
        go->transform()->SetParent(graveSR->transform(), false);
        graveSR->SetEnabled(false);
        // The grave script now works with the accessory's renderer; ResetCosmetics points it back
        // to the figure's own.
        if (auto* grave = graveSR->GetComponent<GraveScr>()) grave->graveSR = c->graveSR;
    } else if (c->isDashEffect && defaultDashEffect) {
        // Placed beside the default effect, not below it, as the default is switched off on the
        // next line and would hide its children too.
        go->transform()->SetParent(defaultDashEffect->transform()->parent(), false);
        defaultDashEffect->SetActive(false);
        dashTakeover = true;
    } else if (c->HasLegs() && !legs.empty() && legs.front()) {
        Switch(legs, false);
        go->transform()->SetParent(legs.front()->transform()->parent(), false);
        const CosmeticLeg* pieces[] = {&c->leftLeg, &c->rightLeg};
        for (std::size_t i = 0; i < 2; ++i) {
            qx::Transform* piece = pieces[i]->transform.get();
            // The left piece pairs with legs[0] and the right one with legs[1]. An absent piece or
            // leg skips only its own side.
            if (!piece || i >= legs.size() || !legs[i]) continue;
            piece->SetParent(legs[i]->transform(), false);
            piece->SetLocalPosition({pieces[i]->offset.x, pieces[i]->offset.y, 0});
        }
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    c->Init(this, colors);
    // An accessory that takes several slots is entered under each of them, which is what blocks
    // every one of those slots for later additions.
    for (CosmeticsSlot slot : c->Slots())
        currentCosmetics[slot] = Worn{id, c};
    go->transform()->SetLocalPosition({c->position.x, c->position.y, 0});
    // The nickname is only ever raised here, so the largest offset wins: from a resting height of
    // 2, offsets of 0.5 and then 0.3 leave it at 2.5.
    if (nicknameFollower &&
        c->nicknameYOffset > nicknameFollower->localPosition().y - startNicknameYOffset)
        SetNickY(*nicknameFollower, startNicknameYOffset + c->nicknameYOffset);
    qx::Ref<Cosmetic> ref = c;
    // The action holds a Ref and tests it on each call, so one kept by a caller does nothing once
    // the accessory is gone.
    SetColorActions[id] = [ref](int index, qx::Color32 color) {
        if (ref) ref->SetCustomColor(index, color);
    };
    // A hero's dash shows the accessory instead of its own effect, for as long as the effect lasted.
    if (dashTakeover) TakeOverDash(*go);
    // Shop figures only add: what the accessory covers is hidden at once.
    DisableHiddenParts();
    return true;
}

std::vector<int> CosmeticsManager::ReplaceCosmetics(int id, const std::vector<qx::Color32>* colors) {
    const std::string path = AccessoryObjects::TemplateOf(id);
    if (path.empty()) {
        qx::Log::Warning(std::string("Accessory ").append(std::to_string(id)).append(" has no template: nothing is replaced"));
        return {};
    }
    // The slots are read from the template's JSON without creating the accessory, because whatever
    // holds them must come off before AddCosmetic accepts the new one. A template that fails to
    // load returns here, before anything is taken off.
    std::vector<CosmeticsSlot> slots;
    try {
        const nlohmann::json& tmpl = qx::Engine::LoadTemplate(path);
        for (const auto& comp : tmpl.value("components", nlohmann::json::array()))
            if (comp.value("type", "") == "Cosmetic" && comp.contains("slots"))
                slots = comp["slots"].get<std::vector<CosmeticsSlot>>();
    } catch (const std::exception& e) {
        qx::Log::Error(std::string("Accessory ").append(std::to_string(id)).append(" does not load: ").append(e.what()));
        return {};
    }
    std::vector<int> removed = RemoveCosmetic(slots);
    AddCosmetic(id, colors);
    DisableHiddenParts();
    // The result lists what was taken off; it does not tell whether the new accessory went on.
    return removed;
}

void CosmeticsManager::Drop(Cosmetic* instance) {
    if (instance) gameObject()->engine()->DestroyImmediate(instance->gameObject());
}

std::vector<int> CosmeticsManager::RemoveCosmetic(const std::vector<CosmeticsSlot>& slots) {
    std::vector<int> removed;
    for (CosmeticsSlot slot : slots) {
        auto held = currentCosmetics.find(slot);
        if (held == currentCosmetics.end()) continue;
        // A copy, because the erase below invalidates the iterator.
        const Worn worn = held->second;
        removed.push_back(worn.first);
        // Clears all slots of this accessory together. If one accessory holds Hat and Eyes and
        // both are asked for, the second is already empty, so it is destroyed and reported once.
        std::erase_if(currentCosmetics, [&](const auto& e) {
            return e.second.first == worn.first && e.second.second.get() == worn.second.get();
        });
        Drop(worn.second.get());
        SetColorActions.erase(worn.first);
    }
    // Eyes, legs or pants that the removed accessories covered come back, unless one still worn
    // covers them.
    DisableHiddenParts();
    return removed;
}

std::vector<int> CosmeticsManager::RemoveCosmetic(CosmeticsSlot slot) {
    return RemoveCosmetic(std::vector<CosmeticsSlot>{slot});
}

std::vector<int> CosmeticsManager::RemoveCosmetic(int id) {
    for (const auto& [slot, worn] : currentCosmetics)
        if (worn.first == id && worn.second) return RemoveCosmetic(worn.second->Slots());
    qx::Log::Warning(std::string("Accessory ").append(std::to_string(id)).append(" is not worn: nothing to take off"));
    return {};
}

void CosmeticsManager::ResetCosmetics() {
    // Gathers each accessory once before the table is cleared; one that holds several slots would
    // otherwise be dropped more than once.
    std::vector<Cosmetic*> worn;
    for (const auto& [slot, pair] : currentCosmetics)
        if (pair.second && std::find(worn.begin(), worn.end(), pair.second.get()) == worn.end())
            worn.push_back(pair.second.get());
    currentCosmetics.clear();
    SetColorActions.clear();
    for (Cosmetic* c : worn)
        Drop(c);
    // From here on the takeovers made by AddCosmetic are undone: hook, grave, nickname height and
    // dash effect.
    if (hookSR) hookSR->SetEnabled(true);
    if (graveSR) {
        graveSR->SetEnabled(true);
        if (auto* grave = graveSR->GetComponent<GraveScr>()) grave->graveSR = graveSR.get();
    }
    if (nicknameFollower) SetNickY(*nicknameFollower, startNicknameYOffset);
    if (defaultDashEffect) {
        defaultDashEffect->SetActive(true);
        // Besides restoring the effect, this lets a later TakeOverDash pass its check that the
        // animator still uses the default one.
        if (auto* anim = GetComponent<AnimatorControllerScr>()) anim->dashAnim = defaultDashEffect;
    }
    DisableHiddenParts();
}

void CosmeticsManager::TakeOverDash(qx::GameObject& effect) {
    auto* anim = GetComponent<AnimatorControllerScr>();
    // Goes ahead only while the animator uses the default effect. On a figure without an animator,
    // such as one in a menu, the accessory therefore stays visible.
    if (!anim || anim->dashAnim.get() != defaultDashEffect.get()) return;
    anim->dashAnim = &effect;
    if (const auto* timer = defaultDashEffect->GetComponent<MyDisableTimerScr>())
        effect.AddComponent<MyDisableTimerScr>()->timer = timer->timer;
    effect.SetActive(false);
}

void CosmeticsManager::DisableHiddenParts() {
    // Starts from everything visible and then applies the flags of each worn accessory, so the
    // result does not depend on the order of adding and removing. One accessory with the flag is
    // enough to hide a part.
    Switch(eyes, true);
    Switch(pants, true);
    Switch(legs, true);
    for (const Worn& w : GetEquipped()) {
        const Cosmetic* c = w.second.get();
        if (!c) continue;
        if (c->disableEyes) Switch(eyes, false);
        if (c->disableLegs) Switch(legs, false);
        if (c->disablePants) Switch(pants, false);
    }
}

void CosmeticsManager::UpdatePlayerColors(qx::Color bodyColor, qx::Color pantsColor) {
    // Both colours are stored before the repaint, since Cosmetic::UpdateColors reads them from
    // this manager.
    BodyColor = bodyColor;
    PantsColor = pantsColor;
    for (const Worn& w : GetEquipped())
        if (w.second) w.second->UpdateColors();
}

std::vector<CosmeticsManager::Worn> CosmeticsManager::GetEquipped() const {
    std::vector<Worn> out;
    for (const auto& entry : currentCosmetics) {
        const Worn& worn = entry.second;
        // Number and instance must both match to count as a repeat. An accessory in Hat and Eyes
        // is returned once, at the place of its first slot.
        if (std::none_of(out.begin(), out.end(), [&](const Worn& w) {
                return w.first == worn.first && w.second.get() == worn.second.get();
            }))
            out.push_back(worn);
    }
    return out;
}

Cosmetic* CosmeticsManager::GetEquippedById(int id) const {
    for (const auto& [slot, worn] : currentCosmetics)
        if (worn.first == id) return worn.second.get();
    return nullptr;
}
