#pragma once
#include "menus/IButtonInList.h"
#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Image;
class Text;
} // namespace qx
class SimpleVisualHero;

// A row of the top-player list: the account's hero figure, login and stars, coloured by its place.
class AccountsButtonScr : public qx::Component, public IButtonInList<PlayerAccountInfo> {
public:
    // Where the next row's figure stands, out of the menu camera's sight; each figure takes the next place up.
    static inline qx::Vector3 heroPos{-300, 100, -10};
    static constexpr float HERO_STEP = 10;

    qx::Ref<qx::Text> loginTMP, starsTMP;
    qx::Ref<qx::Image> heroImg;
    qx::Ref<SimpleVisualHero> dummyPlayer;
    qx::Color colorGold{1.f, 0.84f, 0.f, 1.f};
    qx::Color colorSilver{0.75f, 0.75f, 0.75f, 1.f};
    qx::Color colorBronze{0.8f, 0.5f, 0.2f, 1.f};
    PlayerAccountInfo playerAccountInfo;

    void SetInfo(const PlayerAccountInfo& info) override { Set(info); }
    PlayerAccountInfo GetInfo() const override { return playerAccountInfo; }
    void Set(const PlayerAccountInfo& info);
    void OnDestroy() override;
    // Places 0, 1 and 2 take gold, silver and bronze; any other changes nothing.
    void SetColorType(int place);
};
