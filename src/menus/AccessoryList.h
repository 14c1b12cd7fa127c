#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menus/AccessorySaveManager.h"
#include "menus/Cosmetic.h"
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace qx
class AccessoryList;
class ColorPickerScr;
class SimpleVisualHero;

// One colour of an accessory entry: a custom colour the player may change, or a mark for a part that
// follows the body or the trousers.
class AccessoryColorButton : public qx::Component {
public:
    int Id = -1;
    qx::Ref<qx::Button> buttonComponent;
    qx::Ref<qx::Image> colorImg;
    qx::Ref<qx::GameObject> bodyObj, pantsObj;

    qx::Color32 Color() const { return color; }
    void Init(int id, CosmeticColorable::ColorAffector affector, qx::Color32 c, std::function<void()> onClick);
    void SetCustomColor(qx::Color c);
    void SetInteractable(bool on);

private:
    qx::Color32 color{};
};

// One entry of the shop or the wardrobe.
class AccessoryButton : public qx::Component {
public:
    int Id = 0;
    bool shopButton = false;
    qx::Ref<qx::Image> accessoryImg;
    qx::Ref<qx::GameObject> price;
    qx::Ref<qx::Text> priceText;
    qx::Ref<qx::GameObject> ownedMark, equippedMark;
    std::vector<qx::Ref<qx::GameObject>> slots;
    qx::Ref<qx::GameObject> heroSlots;
    qx::Ref<qx::Transform> colorButtonsList;
    std::vector<qx::Ref<AccessoryColorButton>> customColorButtons;
    qx::Ref<SimpleVisualHero> visualHero;
    qx::Ref<AccessoryList> accessoryListInstance;

    bool Owned() const { return owned; }
    bool Equipped() const { return equipped; }
    std::string colorButtonPrefab = "menu/AccessoryColorButton";
    float colorStep = 24;

    // `cosmetic`: the accessory as the entry's figure wears it, which tells its slots and parts.
    void Init(AccessoryList* accList, int id, bool shop, const std::vector<qx::Color32>* colors,
              const Cosmetic& cosmetic);
    void Select();
    void SetOwned(bool on);
    void SetEquipped(bool on);
    void SetPrice(int value);
    void CheckReplaced(const std::vector<int>& ids);
    void SetAccessoryVisual(const std::shared_ptr<qx::Texture2D>& tex);
    std::vector<qx::Color32> GetColors() const;
    AccessoryColorButton* GetColorButton(int id) const;
    void OnDestroy() override;

private:
    bool owned = false, equipped = false;
    int replacedListener = 0;
};

// The shop (every accessory on offer) or the wardrobe (those the player owns) of the customisation
// window. Selecting an entry lets the window's figure try it on; buying grants it at once.
class AccessoryList : public qx::Component {
public:
    struct Entry {
        std::optional<std::vector<qx::Color32>> colors;
        int price = 0;
    };

    bool isShopLoader = false;
    std::string acButtonPrefab = "menu/AccessoryEntry";
    std::string uiHeroPrefab = "menu/UIHero";
    qx::Ref<qx::Transform> content;
    qx::Vector2 startPos{2000, 0};
    int xOffset = 4;
    float entryStep = 120;
    std::map<int, qx::Ref<SimpleVisualHero>> dummies;
    std::string playerSkin;
    std::vector<std::pair<int, Entry>> fullList;
    qx::Ref<AccessoryButton> selectedButton;
    qx::Ref<qx::GameObject> equipButton, unequipButton, buyButton;
    qx::Event<std::vector<int>> onReplaced;
    qx::Ref<qx::GameObject> accPickerMenu;
    qx::Ref<ColorPickerScr> accPicker;
    std::vector<int> toReplaceIDs;
    int currentCustomColor = 0;
    qx::Ref<AccessoryButton> currentColorAccButton;

    // The shop's offer: ids with their prices, read from the packed list.
    static std::vector<std::pair<int, int>> ShopCosmetics();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EquipSelected();
    void BuySelected();
    void UnequipSelected();
    void UpdateCustomColor(qx::Color color);
    void SaveCurrentCustomColor();
    void SelectAccessory(AccessoryButton* accButton);
    void OpenColorPicker(AccessoryButton* accButton, int colorInd);
    void Reload();
    void Load(const std::vector<std::pair<int, Entry>>& accessories);
    void Clear();
    void DisableSelectionButtons();
    void UpdateHeroColors(qx::Color body, qx::Color pants);

private:
    void Put(int id, Entry entry);
    int colorsListener = 0;
};
