#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "story/RespawnHook.h"

class ShiftTileScr;
namespace qx {
class AudioSource;
class GameObject;
class Image;
} // namespace qx

namespace StoryOnly {

class Story13Boss;

// Chapter 13's script: the intro, the ends of its dialogues, the start of the fight with its music,
// extra help for a player who keeps dying in the arena, and the developer's cheat button.
class Story13Scr : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> toEnable, toDisable;
    qx::Ref<qx::GameObject> camTarget;
    qx::Ref<qx::GameObject> letter;
    qx::Ref<qx::GameObject> walls;
    qx::Ref<qx::GameObject> atackBots;
    qx::Ref<qx::GameObject> newLetter;
    qx::Ref<qx::GameObject> helpRobotWithLetter;
    qx::Ref<Story13Boss> boss;
    qx::Ref<qx::AudioSource> bossMusic, startMusic;
    qx::Ref<ShiftTileScr> sts;
    qx::Ref<qx::Image> imgDialog;
    int musNow = 0;
    qx::Ref<qx::GameObject> cheaterBtn;
    qx::Ref<qx::GameObject> connectText;
    int fightState = 0;
    int deathCount = 0;
    // Where the intro puts the hero; deaths right of countFromX count; the help that many deaths bring.
    qx::Vector3 heroStartPos{63.5f, 1.5f, 0};
    float countFromX = 68;
    int newLetterDeaths = 2, helpRobotDeaths = 5;

    void Awake() override;
    void Start() override;
    void StartAnim();
    void Step1();
    void FirstDialogEnd();
    void StartFight();
    void HeroDie();
    void ChangeLetter();
    void AddHelpRobot();
    void ClkCick(int n);
    void SecDioEnd();
    void PauseAtack();
    void oldMusic();
    void Check() {}

private:
    RespawnHook respawn;
};

} // namespace StoryOnly
