#pragma once
#include <map>
#include <string>

#include "menus/IButtonInList.h"
#include "online/PlayGameServicesCatalogue.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Text;
class Image;
} // namespace qx
class ListOfButtons;

// The achievements screen of the local games service: the seven achievements, unlocked or not.
class AchievementsWindow : public qx::Component {
public:
    static constexpr const char* TEMPLATE = "menu/AchievementsWindow";

    qx::Ref<ListOfButtons> list;
    qx::Ref<qx::Text> summary;  // "3 / 7"

    // Shows the scene's window (made under its first canvas when there is none) with these unlocked.
    static AchievementsWindow* Open(const std::map<std::string, std::string>& unlocked);
    void Fill(const std::map<std::string, std::string>& unlocked);
    void Close();
};

// One line of the achievements screen.
class AchievementRow : public qx::Component, public IButtonInList<AchievementInfo> {
public:
    qx::Ref<qx::Text> title, text, state;
    qx::Ref<qx::Image> icon;
    qx::Color lockedColor{0.45f, 0.5f, 0.55f, 1};
    qx::Color unlockedColor{1, 0.91f, 0.16f, 1};
    qx::Color titleColor{0.11f, 0.21f, 0.34f, 1};
    AchievementInfo info;

    void SetInfo(const AchievementInfo& a) override;
    AchievementInfo GetInfo() const override { return info; }
};
