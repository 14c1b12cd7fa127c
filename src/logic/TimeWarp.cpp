/*
 * Writes a clamped factor to the engine's global time scale when fired. That scale is shared by
 * the whole game, so Check remembers its value and Refresh puts it back, but just when this block
 * has fired since the last refresh; an unfired block leaves the scale alone.
 */
#include "logic/TimeWarp.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

QX_COMPONENT(TimeWarp) {
    r.field("warpFactor", &TimeWarp::warpFactor)
        .field("exprs", &TimeWarp::exprs)
        .method("DoIt", &TimeWarp::DoIt);
}

void TimeWarp::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

std::vector<std::string> TimeWarp::GetParameters() {
    return {MyFunc::ToString(warpFactor)};
}

void TimeWarp::SetParameters(std::vector<std::string> par, int) {
    if (auto f = ParameterSlots::PopFront(par)) {
        // Low values are raised before the comparison, so the warning covers the upper limit: 250
        // becomes 100 and is logged, 0 becomes 0.001 quietly.
        const float read = std::max(ParameterSlots::ReadFloat(*f), MIN_FACTOR);
        warpFactor = std::min(read, MAX_FACTOR);
        if (warpFactor != read)
            qx::Log::Warning(ParameterSlots::Where(*this) + ": time scale " + *f + " is out of range; limited to " +
                             MyFunc::ToString(warpFactor));
    }
}

bool TimeWarp::Evaluate() {
    return ParameterSlots::SlotFloat(exprs, 0, *this, reported, warpFactor);
}

void TimeWarp::DoIt() {
    if (!gameObject()->activeSelf()) return;
    if (!Evaluate()) return;
    // Evaluate can write any number into warpFactor, past the limits SetParameters applied, so the
    // range is enforced again before the engine gets it.
    warpFactor = std::clamp(warpFactor, MIN_FACTOR, MAX_FACTOR);
    changed = true;
    qx::Time::timeScale = warpFactor;
}

void TimeWarp::Check() {
    // A level is loaded running; a scale of 0 here would be a pause, which the resume undoes itself.
    startScale = qx::Time::timeScale > 0 ? qx::Time::timeScale : 1.f;
}

void TimeWarp::Refresh() {
    if (!changed) return;
    changed = false;
    qx::Time::timeScale = startScale;
}
