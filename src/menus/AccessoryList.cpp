/*
 * Builds the rows of the shop or the wardrobe and keeps trying on, equipping, buying and colouring
 * in step with the saved tables. Reload gathers the ids, and Load makes a figure and a button for
 * each. A click reaches SelectAccessory, which dresses the window's hero for a try-on;
 * EquipSelected then saves what the hero wears and tells the other entries through onReplaced
 * which of them lost their place. Picked colours go to the entry's figure, its colour button and
 * the hero, and are saved apart from that.
 */
#include "menus/AccessoryList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "menus/ColorPickerScr.h"
#include "menus/CosmeticsManager.h"
#include "menus/CustomiseScr.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "menus/SimpleVisualHero.h"
#include "menus/UIHeroCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(AccessoryColorButton) {
    r.field("buttonComponent", &AccessoryColorButton::buttonComponent)
        .field("colorImg", &AccessoryColorButton::colorImg)
        .field("bodyObj", &AccessoryColorButton::bodyObj)
        .field("pantsObj", &AccessoryColorButton::pantsObj);
}

QX_COMPONENT(AccessoryButton) {
    r.field("accessoryImg", &AccessoryButton::accessoryImg)
        .field("price", &AccessoryButton::price)
        .field("priceText", &AccessoryButton::priceText)
        .field("ownedMark", &AccessoryButton::ownedMark)
        .field("equippedMark", &AccessoryButton::equippedMark)
        .field("slots", &AccessoryButton::slots)
        .field("heroSlots", &AccessoryButton::heroSlots)
        .field("colorButtonsList", &AccessoryButton::colorButtonsList)
        .field("colorButtonPrefab", &AccessoryButton::colorButtonPrefab)
        .field("colorStep", &AccessoryButton::colorStep)
        .method("Select", &AccessoryButton::Select);
}

QX_COMPONENT(AccessoryList) {
    r.field("isShopLoader", &AccessoryList::isShopLoader)
        .field("acButtonPrefab", &AccessoryList::acButtonPrefab)
        .field("uiHeroPrefab", &AccessoryList::uiHeroPrefab)
        .field("content", &AccessoryList::content)
        .field("startPos", &AccessoryList::startPos)
        .field("xOffset", &AccessoryList::xOffset)
        .field("entryStep", &AccessoryList::entryStep)
        .field("equipButton", &AccessoryList::equipButton)
        .field("unequipButton", &AccessoryList::unequipButton)
        .field("buyButton", &AccessoryList::buyButton)
        .field("accPickerMenu", &AccessoryList::accPickerMenu)
        .field("accPicker", &AccessoryList::accPicker)
        .method("EquipSelected", &AccessoryList::EquipSelected)
        .method("BuySelected", &AccessoryList::BuySelected)
        .method("UnequipSelected", &AccessoryList::UnequipSelected)
        .method("UpdateCustomColor", &AccessoryList::UpdateCustomColor)
        .method("SaveCurrentCustomColor", &AccessoryList::SaveCurrentCustomColor);
}

namespace {
// An unset reference is skipped, so callers can pass fields that were left unassigned.
void Show(const qx::Ref<qx::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Gives null while there is no customisation window or it has no hero, so the result has to be
// tested before use.
CosmeticsManager* Worn() {
    if (!CustomiseScr::instance || !CustomiseScr::instance->hero) return nullptr;
    return CustomiseScr::instance->hero->Cosmetics();
}

// The pointer leads into the saved table itself and must not be kept across a change to that
// table. Null means not equipped; an equipped accessory without colours gives a pointer to an
// empty list, which is why Load can use this as its equipped test.
const std::vector<qx::Color32>* SavedColors(int id) {
    for (const auto& [saved, colors] : AccessorySaveManager::GetEquipped())
        if (saved == id) return &colors;
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- colour buttons

void AccessoryColorButton::Init(int id, CosmeticColorable::ColorAffector affector, qx::Color32 c,
                                std::function<void()> onClick) {
    // Exactly one of three looks applies: the body mark, the trousers mark, or the coloured image.
    // Only the custom one can be clicked, since the marks follow the hero's own colours.
    Id = id;
    using A = CosmeticColorable::ColorAffector;
    Show(bodyObj, affector == A::bodyColor);
    Show(pantsObj, affector == A::pantsColor);
    if (colorImg) colorImg->gameObject()->SetActive(affector == A::custom);
    if (affector == A::custom) SetCustomColor(c.ToColor());
    SetInteractable(affector == A::custom);
    if (buttonComponent && onClick) buttonComponent->onClick.AddListener(std::move(onClick));
}

void AccessoryColorButton::SetCustomColor(qx::Color c) {
    // The stored Color32 is what GetColors later hands on for a try-on, so it has to change
    // together with the image.
    color = qx::Color32::From(c);
    if (colorImg) colorImg->color = c;
}

void AccessoryColorButton::SetInteractable(bool on) {
    if (buttonComponent) buttonComponent->interactable = on;
}

// ---------------------------------------------------------------- entries

void AccessoryButton::Init(AccessoryList* accList, int id, bool shop, const std::vector<qx::Color32>* colors,
                           const Cosmetic& cosmetic) {
    accessoryListInstance = accList;
    Id = id;
    shopButton = shop;
    // The listener holds a Ref and tests it, so a call that comes after this entry is gone does
    // nothing. OnDestroy uses the kept number to take the listener off again.
    qx::Ref<AccessoryButton> self = this;
    replacedListener = accList->onReplaced.AddListener([self](std::vector<int> ids) {
        if (self) self->CheckReplaced(ids);
    });
    for (CosmeticsSlot slot : cosmetic.Slots()) {
        // The slot's numeric value is the index into slots, so the order of the assigned objects
        // must match the enum. With five objects, value 4 is the last that fits; value 5 is logged
        // and skipped while the remaining slots are still shown.
        const auto value = static_cast<std::size_t>(slot);
        if (value >= slots.size()) {
            qx::Log::Error(std::string("AccessoryButton: slot ")
                               .append(std::to_string(value))
                               .append(" is out of range. Assign missing slot objects in the Inspector."));
            continue;
        }
        Show(slots[value], true);
        // One slot with a value from 0 to 3 is enough to show heroSlots: an accessory with slots 1
        // and 4 shows slots[1], slots[4] and heroSlots.
        if (value <= 3) Show(heroSlots, true);
    }
    // Counts custom parts only. For the parts body, custom, custom the buttons get the ids -1, 0
    // and 1. The same number indexes the saved colours and customColorButtons and is passed to the
    // colour actions, so all of them must keep to this order.
    int custom = 0;
    for (const CosmeticColorable& part : cosmetic.Colorables()) {
        qx::GameObject* go = gameObject()->engine()->Instantiate(colorButtonPrefab, colorButtonsList.get());
        auto* button = go->GetComponent<AccessoryColorButton>();
        if (!button) continue;
        // childCount already includes the new button, hence the minus one: in an empty list with a
        // step of 24 the buttons land at 0, 24 and 48.
        if (auto* rt = go->GetComponent<qx::RectTransform>())
            rt->anchoredPosition = {colorStep * static_cast<float>(colorButtonsList->childCount() - 1), 0};
        if (part.colorAffector != CosmeticColorable::ColorAffector::custom) {
            button->Init(-1, part.colorAffector, {}, nullptr);
            continue;
        }
        const int k = custom++;
        customColorButtons.emplace_back(button);
        // A saved colour is used only when the list reaches this index and the colour is not all
        // zero, which counts as unset. With one saved colour and two custom parts, the second part
        // takes its default.
        const qx::Color32 c = colors && static_cast<std::size_t>(k) < colors->size() &&
                                      (*colors)[static_cast<std::size_t>(k)] != qx::Color32{0, 0, 0, 0}
                                  ? (*colors)[static_cast<std::size_t>(k)]
                                  : part.defaultColor;
        // Both ends are captured as Refs and tested at the click, because the list or the entry
        // may be gone by then.
        qx::Ref<AccessoryList> list = accList;
        button->Init(k, part.colorAffector, c, [list, self, k] {
            if (list && self) list->OpenColorPicker(self.get(), k);
        });
    }
}

void AccessoryButton::OnDestroy() {
    if (accessoryListInstance) accessoryListInstance->onReplaced.RemoveListener(replacedListener);
}

void AccessoryButton::Select() {
    if (accessoryListInstance) accessoryListInstance->SelectAccessory(this);
}

// The price and the owned mark exclude each other, so both are switched here together.
void AccessoryButton::SetOwned(bool on) {
    owned = on;
    Show(price, !on);
    Show(ownedMark, on);
}

void AccessoryButton::SetEquipped(bool on) {
    equipped = on;
    Show(equippedMark, on);
}

void AccessoryButton::SetPrice(int value) {
    if (priceText) priceText->text = std::to_string(value);
}

// Clears only this entry's flag and mark. The saved table is not touched, as EquipSelected has
// saved before it sends the ids.
void AccessoryButton::CheckReplaced(const std::vector<int>& ids) {
    if (std::find(ids.begin(), ids.end(), Id) != ids.end()) SetEquipped(false);
}

void AccessoryButton::SetAccessoryVisual(const std::shared_ptr<qx::Texture2D>& tex) {
    // Without an image or a texture the entry keeps the picture it has.
    if (!accessoryImg || !tex) return;
    accessoryImg->sprite = qx::Sprite::Create(
        tex, {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())}, {0.5f, 0.5f}, 100.f);
    accessoryImg->gameObject()->SetActive(true);
}

std::vector<qx::Color32> AccessoryButton::GetColors() const {
    std::vector<qx::Color32> out;
    // A button that is gone still adds a colour, so the colours after it keep their index.
    for (const auto& b : customColorButtons)
        out.push_back(b ? b->Color() : qx::Color32{});
    return out;
}

AccessoryColorButton* AccessoryButton::GetColorButton(int id) const {
    // Also turns away -1, the id that the body and trousers marks carry.
    if (id < 0 || static_cast<std::size_t>(id) >= customColorButtons.size()) return nullptr;
    return customColorButtons[static_cast<std::size_t>(id)].get();
}

// ---------------------------------------------------------------- the list

std::vector<std::pair<int, int>> AccessoryList::ShopCosmetics() {
    std::vector<std::pair<int, int>> out;
    const auto text = qx::Content::ReadText("AccessoryObjects/shop.json");
    if (!text) return out;
    try {
        // An item without an id throws and ends the reading, but the items before it stay in the
        // result: if the third of five is bad, two are returned. A missing price counts as 0. Text
        // that does not parse gives an empty list.
        for (const auto& item : nlohmann::json::parse(*text))
            out.emplace_back(item.at("id").get<int>(), item.value("price", 0));
    } catch (const std::exception& e) {
        qx::Log::Error(std::string("AccessoryObjects/shop.json: ").append(e.what()));
    }
    return out;
}

void AccessoryList::Start() {
    if (!CustomiseScr::instance) return;
    qx::Ref<AccessoryList> self = this;
    colorsListener = CustomiseScr::instance->onColorsChange.AddListener([self](qx::Color body, qx::Color pants) {
        if (self) self->UpdateHeroColors(body, pants);
    });
}

// Clear destroys the figures as well as the entries; the figures are not placed under content, so
// dummies is what leads to them.
void AccessoryList::OnDestroy() {
    if (CustomiseScr::instance) CustomiseScr::instance->onColorsChange.RemoveListener(colorsListener);
    Clear();
}

void AccessoryList::OnEnable() {
    Reload();
}

void AccessoryList::OnDisable() {
    // A try-on that was not equipped goes.
    if (CosmeticsManager* cm = Worn()) cm->LoadCosmetics();
    if (CustomiseScr::instance) CustomiseScr::instance->Redraw();
    Show(accPickerMenu, false);
}

// A known id is overwritten where it stands, so each id has one entry and the order of first
// arrival holds. With 1 and 2 listed, putting 2 again changes its data but not its place.
void AccessoryList::Put(int id, Entry entry) {
    for (auto& [known, e] : fullList)
        if (known == id) {
            e = std::move(entry);
            return;
        }
    fullList.emplace_back(id, std::move(entry));
}

void AccessoryList::Reload() {
    fullList.clear();
    Clear();
    // Takes any try-on off the hero and hides the action buttons, since the entry they belonged to
    // has just been destroyed.
    SelectAccessory(nullptr);
    playerSkin = HeroSkinAndBodyColor::GetNowSkin();
    if (isShopLoader) {
        for (const auto& [id, cost] : ShopCosmetics())
            Put(id, {std::nullopt, cost});
    } else {
        for (int id : AccessorySaveManager::GetOwned())
            Put(id, {std::nullopt, 0});
    }
    // Comes after the owned or offered ids so that the saved colours replace the empty ones. An
    // equipped id that is not in the list yet is added at its end.
    for (const auto& [id, colors] : AccessorySaveManager::GetEquipped())
        Put(id, {colors, 0});
    Load(fullList);
}

void AccessoryList::Load(const std::vector<std::pair<int, Entry>>& accessories) {
    qx::Engine& engine = *gameObject()->engine();
    const std::vector<int>& owned = AccessorySaveManager::GetOwned();
    for (const auto& [id, entry] : accessories) {
        if (AccessoryObjects::TemplateOf(id).empty()) {
            qx::Log::Warning(std::string("No accessory ").append(std::to_string(id)).append(": its entry is left out"));
            continue;
        }
        // Spaced by the number of figures kept so far: with the default values they stand at x
        // 2000, 2004, 2008. An id that fails below is not counted and leaves no gap.
        const qx::Vector3 at{startPos.x + static_cast<float>(xOffset) * static_cast<float>(dummies.size()), startPos.y, 0};
        qx::GameObject* figureGo = engine.Instantiate(uiHeroPrefab, at);
        auto* figure = figureGo->GetComponent<SimpleVisualHero>();
        CosmeticsManager* cm = figure ? figure->Cosmetics() : nullptr;
        // Points into the entry being loaded. Null, unlike an empty list, says that nothing was
        // saved for this id.
        const std::vector<qx::Color32>* colors = entry.colors ? &*entry.colors : nullptr;
        if (!cm || !cm->AddCosmetic(id, colors)) {
            engine.Destroy(figureGo);
            continue;
        }
        // Recorded before the button is made, so that Clear finds the figure even when the entry
        // prefab lacks its component and the loop moves on.
        dummies[id] = figure;
        if (CustomiseScr::instance && CustomiseScr::instance->hero) {
            figure->SetBodyColor(CustomiseScr::instance->hero->BodyColor());
            figure->SetPantsColor(CustomiseScr::instance->hero->PantsColor());
        }
        figure->SetSkin(playerSkin);
        // The dereference relies on AddCosmetic having succeeded above for this same id.
        const Cosmetic& cosmetic = *cm->GetEquippedById(id);
        // A grave or a hook is shown by itself, with the figure's normal visuals switched off. An
        // accessory that has both is shown as a grave.
        if (cosmetic.graveSR) {
            figure->SetVisuals(false);
            figure->SetGrave(true);
        } else if (cosmetic.isHook) {
            figure->SetVisuals(false);
            figure->SetHook(true);
        }
        qx::GameObject* buttonGo = engine.Instantiate(acButtonPrefab, content.get());
        auto* button = buttonGo->GetComponent<AccessoryButton>();
        if (!button) continue;
        // Entries stand in a row, left to right; the row is as wide as they are.
        const int index = content ? content->childCount() - 1 : 0;
        // The new entry is already counted, so index is its own place. With a step of 120 the
        // third entry has index 2, stands at 240 and makes the row 360 wide.
        if (auto* rt = buttonGo->GetComponent<qx::RectTransform>()) rt->anchoredPosition = {entryStep * static_cast<float>(index), 0};
        if (auto* row = content ? content->gameObject()->GetComponent<qx::RectTransform>() : nullptr)
            row->sizeDelta.x = entryStep * static_cast<float>(index + 1);
        button->Init(this, id, isShopLoader, colors, cosmetic);
        // In the wardrobe each entry counts as owned, including an equipped id that Reload added
        // without finding it among the owned ones.
        if (isShopLoader) button->SetOwned(std::find(owned.begin(), owned.end(), id) != owned.end());
        else button->SetOwned(true);
        button->SetEquipped(SavedColors(id) != nullptr);
        button->visualHero = figure;
        auto* cam = figureGo->GetComponent<UIHeroCamera>();
        // A portrait of its own takes the place of the camera picture. Otherwise the camera's
        // texture is shown and refreshed last, once colours, skin and the grave or hook view are
        // set; later colour changes call UpdateTexture for the same reason.
        if (cosmetic.portraitOverride) {
            if (button->accessoryImg) button->accessoryImg->sprite = cosmetic.portraitOverride;
        } else if (cam) {
            button->SetAccessoryVisual(cam->rt);
            cam->UpdateTexture();
        }
    }
}

void AccessoryList::Clear() {
    // Counts down so that removing a child does not shift those still to come. The removal must
    // take effect at once, because Load places new entries by childCount and would otherwise count
    // the old ones.
    if (content)
        for (int i = content->childCount() - 1; i >= 0; --i)
            gameObject()->engine()->DestroyImmediate(content->GetChild(i)->gameObject());
    for (auto& [id, figure] : dummies)
        if (figure) gameObject()->engine()->DestroyImmediate(figure->gameObject());
    dummies.clear();
}

void AccessoryList::DisableSelectionButtons() {
    Show(equipButton, false);
    Show(unequipButton, false);
    Show(buyButton, false);
}

// Passing null ends the selection: the hero goes back to the saved outfit and no action button
// shows.
void AccessoryList::SelectAccessory(AccessoryButton* accButton) {
    selectedButton = accButton;
    DisableSelectionButtons();
    CosmeticsManager* cm = Worn();
    // Must come before the replacement below. Without it the previous try-on would stay on the
    // hero, and EquipSelected would save it along with the new one.
    if (cm) cm->LoadCosmetics();
    if (accButton && cm) {
        std::vector<qx::Color32> colors;
        // An equipped entry is worn in its saved colours, another one in those its buttons show
        // now, so colours picked before equipping are kept in the try-on.
        if (const auto* saved = accButton->Equipped() ? SavedColors(accButton->Id) : nullptr) colors = *saved;
        else colors = accButton->GetColors();
        // The returned ids wait here until the choice is confirmed. If they are 3 and 7, entries 3
        // and 7 lose their equipped mark in EquipSelected, not during the try-on.
        toReplaceIDs = cm->ReplaceCosmetics(accButton->Id, &colors);
        // The three conditions exclude each other and cover each case, so exactly one button
        // shows: buy when not owned, otherwise equip or unequip.
        Show(equipButton, accButton->Owned() && !accButton->Equipped());
        Show(unequipButton, accButton->Owned() && accButton->Equipped());
        Show(buyButton, !accButton->Owned());
    }
    if (CustomiseScr::instance) CustomiseScr::instance->Redraw();
}

void AccessoryList::EquipSelected() {
    if (!selectedButton || !CustomiseScr::instance) return;
    // Saves while the hero still wears the try-on; SelectAccessory at the end loads the saved
    // outfit again and would drop it. The replaced entries are told before this one is marked, so
    // its own mark is set last and stays.
    CustomiseScr::instance->SaveCosmetics();
    onReplaced.Invoke(toReplaceIDs);
    toReplaceIDs.clear();
    selectedButton->SetEquipped(true);
    SelectAccessory(selectedButton.get());
}

void AccessoryList::BuySelected() {
    if (!selectedButton) return;
    // GrantAccessory stores the id, SetOwned updates the entry, and selecting it again swaps the
    // buy button for the one that fits its new state.
    AccessorySaveManager::GrantAccessory(selectedButton->Id);
    selectedButton->SetOwned(true);
    SelectAccessory(selectedButton.get());
}

void AccessoryList::UnequipSelected() {
    if (!selectedButton || !CustomiseScr::instance) return;
    // The accessory has to come off the hero before saving, because SaveCosmetics is given no id.
    if (CosmeticsManager* cm = Worn()) cm->RemoveCosmetic(selectedButton->Id);
    CustomiseScr::instance->SaveCosmetics();
    selectedButton->SetEquipped(false);
    SelectAccessory(nullptr);
}

void AccessoryList::OpenColorPicker(AccessoryButton* accButton, int colorInd) {
    // These two fields are the picker's target. UpdateCustomColor and SaveCurrentCustomColor take
    // no entry and read it from here.
    currentCustomColor = colorInd;
    currentColorAccButton = accButton;
    AccessoryColorButton* b = accButton ? accButton->GetColorButton(colorInd) : nullptr;
    if (accPicker && b) accPicker->SetColor(b->Color().ToColor());
    Show(accPickerMenu, true);
}

// Shows the colour at once but saves nothing; SaveCurrentCustomColor does that.
void AccessoryList::UpdateCustomColor(qx::Color color) {
    AccessoryButton* entry = currentColorAccButton.get();
    if (!entry) return;
    const qx::Color32 c = qx::Color32::From(color);
    if (SimpleVisualHero* figure = entry->visualHero.get()) {
        CosmeticsManager* cm = figure->Cosmetics();
        // The id is looked up first, so an accessory that registered no colour action is passed
        // over.
        if (cm && cm->SetColorActions.contains(entry->Id)) cm->SetColorActions.at(entry->Id)(currentCustomColor, c);
        if (auto* cam = figure->GetComponent<UIHeroCamera>()) cam->UpdateTexture();
    }
    if (AccessoryColorButton* b = entry->GetColorButton(currentCustomColor)) b->SetCustomColor(color);
    // The hero is recoloured only when it has an action for this id, so a colour can be changed on
    // an entry that the hero is not wearing.
    if (CosmeticsManager* cm = Worn(); cm && cm->SetColorActions.contains(entry->Id)) {
        cm->SetColorActions.at(entry->Id)(currentCustomColor, c);
        if (CustomiseScr::instance) CustomiseScr::instance->Redraw();
    }
}

void AccessoryList::SaveCurrentCustomColor() {
    // Closes the picker before the checks, so it goes away even when there is nothing to save.
    Show(accPickerMenu, false);
    AccessoryButton* entry = currentColorAccButton.get();
    CosmeticsManager* cm = Worn();
    if (!entry || !cm || !cm->SetColorActions.contains(entry->Id) || !CustomiseScr::instance) return;
    // Only what the saved table already wears is saved: a try-on stays a try-on.
    if (entry->Equipped()) CustomiseScr::instance->SaveCosmetics();
}

// Called through the window's colour event, so the entries' figures keep the hero's body and
// trousers colours without a reload.
void AccessoryList::UpdateHeroColors(qx::Color body, qx::Color pants) {
    for (auto& [id, figure] : dummies) {
        if (!figure) continue;
        figure->SetBodyColor(body);
        figure->SetPantsColor(pants);
        if (auto* cam = figure->GetComponent<UIHeroCamera>()) cam->UpdateTexture();
    }
}
