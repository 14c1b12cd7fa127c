#pragma once
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "menus/AccessorySaveManager.h"
#include "menus/Cosmetic.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace qx

// The accessories a hero or preview figure wears, in eight slots: it attaches them, colours them
// after the wearer, hides the wearer's parts they cover and lifts the nickname above tall ones.
class CosmeticsManager : public qx::Component {
public:
    using Worn = std::pair<int, qx::Ref<Cosmetic>>;

    static inline qx::Ref<CosmeticsManager> Instance;

    qx::Ref<qx::Transform> playerVisuals;
    std::vector<qx::Ref<qx::SpriteRenderer>> body, eyes, legs, pants;
    qx::Ref<qx::SpriteRenderer> graveSR, hookSR;
    qx::Ref<qx::GameObject> defaultDashEffect;
    // The nickname label; its local height is the offset tall accessories raise.
    qx::Ref<qx::Transform> nicknameFollower;
    float startNicknameYOffset = 0;
    int BaseLayer = 14;
    qx::Color BodyColor = qx::Color::white();
    qx::Color PantsColor = qx::Color::black();
    // The room player whose accessories these are; kNoActor for the local player.
    int owner = qx::kNoActor;

    std::map<CosmeticsSlot, Worn> currentCosmetics;
    std::map<int, std::function<void(int, qx::Color32)>> SetColorActions;

    void Awake() override;

    // owner: a remote room player, or kNoActor for the local player's hero or a menu figure.
    void PlayerInit(int remoteOwner = qx::kNoActor);
    void LoadCosmetics();
    void LoadCosmetics(const CosmeticTable& table);
    // False (logged, nothing changed) for an id without a template or a slot already taken.
    bool AddCosmetic(int id, const std::vector<qx::Color32>* colors = nullptr);
    // Takes off whatever holds the template's slots and puts it on; the ids taken off. A missing
    // template changes nothing.
    std::vector<int> ReplaceCosmetics(int id, const std::vector<qx::Color32>* colors = nullptr);
    std::vector<int> RemoveCosmetic(CosmeticsSlot slot);
    std::vector<int> RemoveCosmetic(const std::vector<CosmeticsSlot>& slots);
    // An id that is not worn changes nothing.
    std::vector<int> RemoveCosmetic(int id);
    void ResetCosmetics();
    void DisableHiddenParts();
    void UpdatePlayerColors(qx::Color bodyColor, qx::Color pantsColor);

    // Distinct accessories in slot order.
    std::vector<Worn> GetEquipped() const;
    std::vector<Worn> EquippedCosmetics() const { return GetEquipped(); }
    Cosmetic* GetEquippedById(int id) const;

private:
    void Drop(Cosmetic* instance);
    void TakeOverDash(qx::GameObject& effect);
    std::string OwnerText() const;
};

// The accessory templates packed with the game, "AccessoryObjects/<id>/".
namespace AccessoryObjects {
inline constexpr std::string_view AccessoriesPath = "AccessoryObjects/";
// The template of that id, or "" when none is packed.
std::string TemplateOf(int id);
// Every id that has a template, ascending.
std::vector<int> AllIds();
} // namespace AccessoryObjects
