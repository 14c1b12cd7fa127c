/*
 * Swaps the unticked box for the ticked one on the first click, then after `answerDelay` seconds
 * moves the guide on by a step.
 */
#include "story/Captcha_3_scr.h"

#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "platform/FieldCodecs.h"
#include "platform/Registry.h"
#include "story/HistorianBot.h"
#include "story/StoryShow.h"

QX_COMPONENT(Captcha_3_scr) {
    r.field("hist", &Captcha_3_scr::hist)
        .field("go1", &Captcha_3_scr::go1)
        .field("go2", &Captcha_3_scr::go2)
        .field("answerDelay", &Captcha_3_scr::answerDelay)
        .method("Click", &Captcha_3_scr::Click)
        .method("func", &Captcha_3_scr::func);
}

void Captcha_3_scr::Click() {
    if (ticked) return;
    ticked = true;
    StoryShow::Set(go1, false);
    StoryShow::Set(go2, true);
    Invoke("func", answerDelay);
}

void Captcha_3_scr::func() {
    HistorianBot* bot = hist.get();
    if (!bot) return;
    // Release, step, then display: ShowDialog comes last so that it finds the guide already moved
    // on. Without a dialogue box the guide still advances.
    bot->blockDialog = -1;
    bot->AddStep();
    if (GameUIScr* ui = GameUIScr::instance.get())
        if (Dialog* box = ui->GetDialog()) box->ShowDialog(bot);
}
