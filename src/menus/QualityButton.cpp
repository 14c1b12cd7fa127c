/*
 * Steps and shows the graphics quality, and passes a region button's label to the connection
 * keeper. Both act on a click; the quality lives in MyConst::QUALITY_LEVEL and is saved on each
 * step.
 */
#include "menus/QualityButton.h"

#include "foundation/MyConst.h"
#include "multiplayer/MyNetCon.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(QualityButton) {
    r.field("text", &QualityButton::text).method("Click", &QualityButton::Click);
}

QX_COMPONENT(ChangeRegionBtnScr) {
    r.method("click", &ChangeRegionBtnScr::click);
}

void QualityButton::Click() {
    // Runs 0, 1, 2, 0; a value outside that range, such as 5 or -1, also goes to 0.
    MyConst::QUALITY_LEVEL = MyConst::QUALITY_LEVEL >= 0 && MyConst::QUALITY_LEVEL < 2 ? MyConst::QUALITY_LEVEL + 1 : 0;
    ShowQuality();
    qx::PlayerPrefs::SetInt("quality_level", MyConst::QUALITY_LEVEL);
}

void QualityButton::ShowQuality() {
    if (!text) return;
    const char* keys[] = {"menu_q_bst", "menu_q_med", "menu_q_low"};
    const int q = MyConst::QUALITY_LEVEL;
    // The range test guards the array index; a level outside 0 to 2 leaves the label empty.
    text->text = q >= 0 && q <= 2 ? qx::Localization::GetText(keys[q]) : std::string();
}

void ChangeRegionBtnScr::Awake() {
    if (auto* button = GetComponent<qx::Button>()) button->onClick.AddListener([this] { click(); });
}

void ChangeRegionBtnScr::click() {
    // The label is the data here: changing the first child's text changes the region asked for.
    qx::Transform* first = transform()->GetChild(0);
    auto* label = first ? first->gameObject()->GetComponent<qx::Text>() : nullptr;
    if (!label) return;
    if (MyNetCon* keeper = MyNetCon::instance.get()) keeper->changeCloudRegion(label->text);
}
