#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// Steps the graphics quality best → medium → low → best and keeps it in "quality_level".
class QualityButton : public qx::Component {
public:
    qx::Ref<qx::Text> text;

    void Awake() override { ShowQuality(); }
    void Click();
    void ShowQuality();
};

// Hands its first child's text (a region code, "def" for automatic) to the connection keeper.
class ChangeRegionBtnScr : public qx::Component {
public:
    void Awake() override;
    void click();
};
