/*
 * Rewrites the label every frame from the level's start time, cut to whole seconds, so 75.9 counts
 * as 75.
 */
#include "gameplay/PauseTimerScr.h"

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

QX_COMPONENT(PauseTimerScr) {
    r.field("text", &PauseTimerScr::text);
}

void PauseTimerScr::Update() {
    GameScr* gs = GameScr::instance.get();
    if (!text || !gs) return;
    text->text = MyFunc::Time(static_cast<int>(qx::Time::time - gs->startTime));
}
