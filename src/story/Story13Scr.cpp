/*
 * Runs the chapter as a set of named steps that dialogues, triggers and timers call. StartAnim
 * leads to Step1 a second later, which takes control from the player; FirstDialogEnd gives it back
 * and moves the boss on, and StartFight closes the arena. Each respawn goes through HeroDie, which
 * opens the arena and counts deaths towards the extra help. musNow remembers which music was last
 * asked for and also decides whether StartFight sets the boss going.
 */
#include "story/Story13Scr.h"

#include "foundation/DeveloperCheats.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Graphic.h"
#include "presentation/sound/MyMusicBox.h"
#include "story/Story13Boss.h"
#include "story/StoryHero.h"
#include "story/StoryShow.h"
#include "world/ShiftTileScr.h"

namespace StoryOnly {

using StoryShow::Set;

QX_COMPONENT(Story13Scr) {
    r.field("toEnable", &Story13Scr::toEnable)
        .field("toDisable", &Story13Scr::toDisable)
        .field("camTarget", &Story13Scr::camTarget)
        .field("letter", &Story13Scr::letter)
        .field("walls", &Story13Scr::walls)
        .field("atackBots", &Story13Scr::atackBots)
        .field("newLetter", &Story13Scr::newLetter)
        .field("helpRobotWithLetter", &Story13Scr::helpRobotWithLetter)
        .field("boss", &Story13Scr::boss)
        .field("bossMusic", &Story13Scr::bossMusic)
        .field("startMusic", &Story13Scr::startMusic)
        .field("sts", &Story13Scr::sts)
        .field("imgDialog", &Story13Scr::imgDialog)
        .field("cheaterBtn", &Story13Scr::cheaterBtn)
        .field("connectText", &Story13Scr::connectText)
        .field("heroStartPos", &Story13Scr::heroStartPos)
        .field("countFromX", &Story13Scr::countFromX)
        .field("newLetterDeaths", &Story13Scr::newLetterDeaths)
        .field("helpRobotDeaths", &Story13Scr::helpRobotDeaths)
        .method("StartAnim", &Story13Scr::StartAnim)
        .method("Step1", &Story13Scr::Step1)
        .method("FirstDialogEnd", &Story13Scr::FirstDialogEnd)
        .method("StartFight", &Story13Scr::StartFight)
        .method("HeroDie", &Story13Scr::HeroDie)
        .method("ChangeLetter", &Story13Scr::ChangeLetter)
        .method("AddHelpRobot", &Story13Scr::AddHelpRobot)
        .method("ClkCick", &Story13Scr::ClkCick)
        .method("SecDioEnd", &Story13Scr::SecDioEnd)
        .method("PauseAtack", &Story13Scr::PauseAtack)
        .method("oldMusic", &Story13Scr::oldMusic)
        .method("Check", &Story13Scr::Check);
}

void Story13Scr::Awake() {
    respawn.Listen(this, &Story13Scr::HeroDie);
}

void Story13Scr::Start() {
    // A second attempt for the case where the hook was not listening after Awake; the check avoids
    // a double registration, which could count one death twice.
    if (!respawn.Listening()) respawn.Listen(this, &Story13Scr::HeroDie);
}

void Story13Scr::StartAnim() {
    Set(camTarget, true);
    // The cheat button is a developer's: a player never sees it.
    if (DeveloperCheats::Allowed()) {
        Set(cheaterBtn, true);
        Set(connectText, true);
    }
    Invoke("Step1", 1);
}

void Story13Scr::Step1() {
    // Controls are blocked before the hero is moved, so player input does not interfere with the
    // placement. FirstDialogEnd undoes this block.
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetBlockControll(true, true);
    Set(letter, true);
    if (HeroScr* hero = StoryHero::Hero()) hero->setPosTo(heroStartPos);
    if (HeroMoveScr* hms = StoryHero::Move()) hms->SetState(HeroMoveScr::STATE_WALK);
}

void Story13Scr::FirstDialogEnd() {
    if (sts) sts->isBlock = false;
    Set(camTarget, false);
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetBlockControll(false, false);
    if (boss) boss->Step();
}

void Story13Scr::StartFight() {
    fightState = 1;
    // The walls go up before the music check because HeroDie lowers them after each death. On a
    // retry with musNow still 1, this is all that happens besides the state: the music is not
    // restarted and GoFight is not called again.
    Set(walls, true);
    if (musNow == 1) return;
    musNow = 1;
    if (MyMusicBox* music = MyMusicBox::instance.get()) music->ChangeMusicSmooth(bossMusic.get());
    if (boss) boss->GoFight();
}

void Story13Scr::oldMusic() {
    // Does nothing until a fight has begun, as musNow starts at 0. Once it has run, the next
    // StartFight changes the music and calls GoFight again.
    if (musNow == 0) return;
    musNow = 0;
    if (MyMusicBox* music = MyMusicBox::instance.get()) music->ChangeMusic(startMusic.get());
}

void Story13Scr::HeroDie() {
    Set(walls, false);
    // The respawn comes before the hero is moved back: where it stands is where it died.
    qx::Transform* body = StoryHero::Body();
    // Deaths at or left of countFromX lower the walls but are not counted. With the default 68,
    // deaths at x 70, 60 and 75 make a count of 2.
    if (!body || body->position().x <= countFromX) return;
    ++deathCount;
    // Equality makes each kind of help arrive once, on the 2nd and 5th counted deaths by default,
    // rather than again on each later one.
    if (deathCount == newLetterDeaths) ChangeLetter();
    if (deathCount == helpRobotDeaths) AddHelpRobot();
}

void Story13Scr::ChangeLetter() {
    Set(letter, false);
    Set(newLetter, true);
}

void Story13Scr::AddHelpRobot() {
    Set(helpRobotWithLetter, true);
}

void Story13Scr::ClkCick(int n) {
    if (n == 1) {
        // Permit is asked only when there is a boss to kick, and the kick needs its consent even
        // if the button is somehow pressed. Button 0 leaves the game; other numbers are ignored.
        if (boss && DeveloperCheats::Permit("beat the chapter 13 boss")) boss->Kick();
    } else if (n == 0) {
        if (GameUIScr* ui = GameUIScr::instance.get()) ui->clkLeaveGame();
    }
}

void Story13Scr::SecDioEnd() {
    Set(toDisable, false);
    Set(toEnable, true);
    if (sts) sts->isBlock = false;
    // Returns the hero to ordinary play: movement unblocked, gravity scale 1 and the walking
    // state, with invulnerability ended last.
    if (HeroMoveScr* hms = StoryHero::Move()) {
        hms->SetBlock(false);
        hms->SetGravityScale(1);
        hms->SetState(HeroMoveScr::STATE_WALK);
    }
    if (HeroScr* hero = StoryHero::Hero()) hero->InvulnerabilityFalse();
}

void Story13Scr::PauseAtack() {
    Set(atackBots, true);
    // Only the sprite is dropped; the image component stays and can be given another picture.
    if (imgDialog) imgDialog->sprite.reset();
}

} // namespace StoryOnly
