#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class BotMove;
class SRsprite;

// The arrow a level maker places to steer bots (and, if allowed, the local hero): while one stands
// in its area it sends its control signal every physics step, and the arrow flashes.
class BotControllet : public qx::Component, public ParameterHolder {
public:
    qx::Ref<BotMove> bm;
    int type = 0;
    qx::Ref<SRsprite> spriteCtrl;
    qx::Color clr_0;
    qx::Color clr_1;
    qx::Color main_clr = qx::Color::white();
    bool forHero = true;
    bool forBot = true;
    bool startInvisible = false;
    bool ifHeroHave = false;
    qx::Color clr_hb{54 / 255.f, 215 / 255.f, 46 / 255.f, 1};
    qx::Color clr_b{1, 243 / 255.f, 69 / 255.f, 1};
    qx::Color clr_h{71 / 255.f, 179 / 255.f, 1, 1};
    bool noValidate = false;

    void Awake() override;
    void Start() override;
    void OnTriggerStay2D(qx::Collider2D* other) override;

    // ---- IParameters
    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

    void SetType(int type_f);
    void Flashing();
    void FlashOff();

private:
    std::uint32_t reported = 0; // expression slots already logged as unreadable
    void ColourByAudience();
    qx::Color ArrowColour();
    void SetArrowColour(qx::Color c);
    void SetRadius(float r);
};
