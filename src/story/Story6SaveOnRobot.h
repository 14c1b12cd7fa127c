#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class BotMove;
class ShiftTileScr;
class TextObj;
class TriggerBlock;

namespace StoryOnly {

// A respawn on the big robot: while it is set, every respawn brings the robot's pieces and bot back
// into place and puts the hero on the robot, with its counter full.
class Story6SaveOnRobot : public qx::Component {
public:
    bool isAct = false;  // the save was made once; it is never made again
    qx::Ref<qx::GameObject> botGo;
    std::vector<qx::Ref<ShiftTileScr>> stsList;
    std::vector<qx::Vector3> stsListNewPos;
    qx::Ref<TriggerBlock> trigBlock;
    qx::Ref<TextObj> tob;
    qx::Vector3 heroPlace{252, 11, 0};
    int fullCount = 10;

    void OnDestroy() override;
    void MakeSave();
    void RemoveSave();
    void MyRespawn();
    void DoSome();

private:
    int respawnListener = 0;
    void Unsubscribe();
};

// Drops a piece or two of rubbish every few seconds, somewhere along its width.
class Story6Trash : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> trash;
    float timer = 10;
    float dTimer = 5;
    float dx = 4;
    float lifeTime = 0;  // seconds a piece lasts; 0 keeps it

    void Awake() override;
    void CreateTrash();
};

// A bot that stops after a moment: it lets go of its keys and stands up straight.
class Story7BotFall : public qx::Component {
public:
    qx::Ref<BotMove> bm;
    float delay = 2;

    void Awake() override;
    void Func();
};

} // namespace StoryOnly
