#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class PlayerGOscr;

// Base of the world objects whose changes every client of a team room must apply alike. Their
// actions go through the level controller, which orders them through the room's master client; the
// object's number there is its id.
class CommonObjScr : public qx::Component {
public:
    int id = 0;      // index in the level controller's table, set once at level start
    int act_id = -1; // the last action applied; -1 none yet
    int state = -1;  // the subclass's own value; -1 none
    int player = -1; // actor number of the player the object is bound to; -1 none

    void SetId(int id_f) { id = id_f; }

    // May this action happen now? player_f is the acting player's object, or null.
    virtual bool CanAct(int act_id_f, PlayerGOscr* player_f, qx::Vector3 vec_f);
    virtual void Act(int act_id_f, PlayerGOscr* player_f, qx::Vector3 vec_f);
    // Brings a late joiner's copy up to date.
    virtual void Sync(qx::Vector3 pos_f, int act_id_f, int state_f, int player_f);
    // Restores the start state at a respawn.
    virtual void Refresh() {}
};
