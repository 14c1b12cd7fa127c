#pragma once
#include <string>
#include <vector>

#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
}

// Gives the player one of five abilities (hook, dash, left, right, up) or takes it away; bots may
// take it too when it is made for them.
class PowerUpScr : public qx::Component, public ParameterHolder {
public:
    int power = 0; // 0 hook, 1 dash, 2 left, 3 right, 4 up
    bool isAdd = true;
    bool ready = true;
    bool forBots = false;
    bool isRefresh = false; // comes back at every respawn

    void OnEnable() override { ready = true; }
    void Start() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;

    void Refresh();
    // Marks it ready; a hidden one comes out and grows from nothing to full size.
    void Appear(bool ready_f);
    // Whether the level already has the ability as this power-up would set it.
    bool AlreadySet() const;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    void TakeForPlayer();
    bool* Ability() const;
};
