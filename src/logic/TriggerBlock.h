#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ParameterSlots.h"
#include "logic/TriggerSide.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class IBody;
namespace qx {
class Collider2D;
class GameObject;
} // namespace qx

// The area trigger of a map: fires its on-enter list when the hero or a body comes in and its
// on-exit list when one goes out, and counts the bodies inside.
class TriggerBlock : public qx::Component, public ParameterHolder, public IRefresh {
public:
    bool forHero = true;
    bool forBody = true; // bodies whose collider is not tagged "bot"
    bool forBots = true;
    int count = 0;    // distinct bodies inside
    int heroHere = 0; // 1 while the hero is inside
    std::vector<qx::Ref<qx::GameObject>> OnEnter;
    std::vector<qx::Ref<qx::GameObject>> OnExit;
    std::vector<std::string> paramOnEnter;
    std::vector<std::string> paramOnExit;
    // expression slots: 0 forHero, 1 forBody
    int activeSide = TriggerSides::ALL;
    int showType = 0;            // 1: stays visible and flashes when it reacts
    int howMuchCanActivate = -1; // reactions left that still flash; -1 no limit
    int howMuchCanActivate_shelf = -1;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override { OnCollider(other, true); }
    void OnTriggerExit2D(qx::Collider2D* other) override { OnCollider(other, false); }

    // Returns [forHero, bodies] in maps that store them, so a parameter setter's restart restore
    // gives back what the block had rather than switching the hero on.
    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

    void Check() override {}
    void Refresh() override;

    // The occupancy other blocks read: bodies plus the hero.
    int GetCount() const { return count + heroHere; }
    void SetCount(int n) { count = n; }

private:
    bool StoresConstants() const;
    bool PassesSide(const qx::Collider2D* other) const;
    void OnCollider(qx::Collider2D* other, bool enter);
    void React(bool enter);

    // Each body once. A body destroyed inside drops out at the next entry or exit.
    std::vector<qx::Ref<IBody>> bodyList;
};
