#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class Dummy;
class GameScr;
class PlayerGOscr;
namespace qx {
struct NetCall;
} // namespace qx

// Dresses the local player's hero in a figure's look (both colours and the skin) when fired. In a
// team game the look travels as the remote call "ActWrapper" through the level controller: the
// master accepts it only for the sender's own hero and hands it on, so every client shows it.
class PlayerRecolorer : public qx::Component, public IParameters, public ISetter {
public:
    static constexpr const char* CALL = "ActWrapper";

    std::string dummyId = "-1";
    qx::Ref<Dummy> target;
    int selfId = -1;

    void Awake() override;
    void DoIt() override;

    std::vector<std::string> GetParameters() override { return {dummyId}; }
    void SetParameters(std::vector<std::string> par, int objType) override;
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override;

    // Gives the player's hero the look when targetId is this block's record id.
    void Act(int targetId, PlayerGOscr* player, qx::Color primary, qx::Color secondary, const std::string& skinText);
    // The receiving end of "ActWrapper" as the level controller hands it over: the call's shape, who
    // sent it and whom it names are checked before any recolourer acts. A refusal logs one line.
    static void Receive(GameScr& gs, const qx::NetCall& call);
};
