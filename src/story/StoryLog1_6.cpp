/*
 * Links the chapter's boss, rescue platform and guide robot. Two counters pace the robot's words:
 * SaveHero sets fall_step when it picks a line, and HistorianSpeak copies it to sp_step, which
 * unlocks the next line at a later fall.
 */
#include "story/StoryLog1_6.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "story/BossLog1.h"
#include "story/HistorianBot.h"
#include "story/Story7SavePlatform.h"
#include "world/ActiveBlock.h"
#include "world/ShiftController.h"

using StoryLog1_6 = StoryOnly::StoryLog1_6;

QX_COMPONENT(StoryLog1_6) {
    r.field("boss", &StoryLog1_6::boss)
        .field("trSaveBlock", &StoryLog1_6::trSaveBlock)
        .field("saveMode", &StoryLog1_6::saveMode)
        .field("hb", &StoryLog1_6::hb)
        .field("sc", &StoryLog1_6::sc)
        .method("StartBoss", &StoryLog1_6::StartBoss)
        .method("SaveHero", &StoryLog1_6::SaveHero)
        .method("HistorianSpeak", &StoryLog1_6::HistorianSpeak)
        .method("StopBoss", &StoryLog1_6::StopBoss)
        .method("KillBoss", &StoryLog1_6::KillBoss);
}

namespace StoryOnly {

void StoryLog1_6::Awake() {
    if (trSaveBlock) ssp = trSaveBlock->gameObject()->GetComponent<Story7SavePlatform>();
    if (sc) sc->SetColor(true);
}

void StoryLog1_6::StartBoss() {
    if (boss) boss->Go();
}

void StoryLog1_6::SaveHero() {
    // The hero carried home passes the fall area again: that is no new fall.
    if (ssp && ssp->Saving()) return;
    if (ssp) ssp->StartSave();
    // Which words come next: the first fall's, then each one only after the robot said the last.
    const char* key = nullptr;
    int face = 0;
    if (fall_step == 0) {
        key = "historian_story7_h1_1";
        fall_step = 1;
    } else if (sp_step == 1) {
        key = "historian_story7_h1_2";
        face = 2;
        fall_step = 2;
    } else if (sp_step == 2) {
        key = "historian_story7_h1_3";
        face = 1;
        fall_step = 3;
    }
    if (!hb) return;
    if (key) {
        hb->SetText(key, 0, true);
        hb->SetFace(face, 0);
    }
    // Reached without a new line too, so the robot is set back to step 0 on each fall that starts
    // a rescue.
    hb->SetStep(0);
}

void StoryLog1_6::HistorianSpeak() {
    if (fall_step >= 1 && fall_step <= 3) sp_step = fall_step;
}

void StoryLog1_6::StopBoss() {
    if (sc) {
        sc->SetColor(false);
        if (auto* block = sc->gameObject()->GetComponent<ActiveBlock>()) block->SetActive(false);
    }
    if (boss) boss->StartStoping();
}

} // namespace StoryOnly
