/*
 * Polls the web request counters each frame and turns them into a waiting mark, a seconds label
 * and one error message per failed wait.
 */
#include "menus/ReplyWaitMark.h"

#include <cmath>

#include "menus/MenuScr.h"
#include "online/WebRequest.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

QX_COMPONENT(ReplyWaitMark) { r.field("mark", &ReplyWaitMark::mark).field("label", &ReplyWaitMark::label); }

void ReplyWaitMark::OnEnable() {
    waiting = false;
    if (mark) mark->SetActive(false);
}

void ReplyWaitMark::Update() {
    const bool now = WebRequest::InFlight() > 0;
    if (now && !waiting) {
        // The counter is cumulative, so a wait is judged by its growth: from 3 to 4 reports an
        // error, 3 to 3 stays silent.
        unansweredAtStart = WebRequest::Unanswered();
        waitedSeconds = 0;
    }
    // Unscaled time keeps the seconds running while game time is slowed or stopped.
    if (now) waitedSeconds += qx::Time::unscaledDeltaTime;
    if (!now && waiting && WebRequest::Unanswered() > unansweredAtStart)
        MenuScr::errorMsg("No answer from the web service");
    waiting = now;
    if (mark && mark->activeSelf() != now) mark->SetActive(now);
    if (now && label) label->text = "... " + std::to_string(static_cast<int>(std::floor(waitedSeconds))) + " s";
}
