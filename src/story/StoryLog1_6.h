#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class BossLog1;
class HistorianBot;
class ShiftController;

namespace StoryOnly {

class Story7SavePlatform;

// The chapter script around the crusher: it starts and stops it, and each time the hero falls it
// sends the rescue platform and gives the guide robot its next words. A new line is chosen only once
// the robot has spoken the one before.
class StoryLog1_6 : public qx::Component {
public:
    qx::Ref<BossLog1> boss;
    qx::Ref<qx::Transform> trSaveBlock;
    qx::Ref<Story7SavePlatform> ssp;
    int saveMode = 0;
    qx::Ref<HistorianBot> hb;
    qx::Ref<ShiftController> sc;
    int sp_step = 0;
    int fall_step = 0;

    void Awake() override;
    void StartBoss();
    void SaveHero();
    void HistorianSpeak();
    void StopBoss();
    void KillBoss() {}
};

} // namespace StoryOnly
