/*
 * Entries and exits maintain a list of distinct bodies, and count is rewritten from the list's
 * size rather than stepped up or down. A count zeroed by Refresh therefore comes back whole at the
 * next accepted entry or listed exit.
 */
#include "logic/TriggerCounter.h"

#include "gameplay/GameScr.h"
#include "platform/Registry.h"
#include "world/IBody.h"

#include <algorithm>

QX_COMPONENT(TriggerCounter) {
    r.field("mode", &TriggerCounter::mode).method("Refresh", &TriggerCounter::Refresh);
}

namespace {
auto Same(IBody* body) {
    return [body](const qx::Ref<IBody>& b) { return b.get() == body; };
}
} // namespace

void TriggerCounter::OnTriggerEnter2D(qx::Collider2D* other) {
    IBody* body = GameScr::forBody(other);
    if (!body) return;
    // The mode is tested on entry alone. A body turned away here is never listed, so its exit
    // finds nothing to remove and leaves count as it was.
    if (mode == 0 && body->GetBodyType() != 1) return;
    if (mode != 0 && mode != 1) return;
    // A body destroyed inside drops out here rather than counting for ever.
    std::erase_if(bodyList, [](const qx::Ref<IBody>& b) { return !b; });
    if (std::none_of(bodyList.begin(), bodyList.end(), Same(body))) bodyList.emplace_back(body);
    count = static_cast<int>(bodyList.size());
}

void TriggerCounter::OnTriggerExit2D(qx::Collider2D* other) {
    IBody* body = GameScr::forBody(other);
    if (!body) return;
    auto it = std::find_if(bodyList.begin(), bodyList.end(), Same(body));
    if (it == bodyList.end()) return;
    bodyList.erase(it);
    std::erase_if(bodyList, [](const qx::Ref<IBody>& b) { return !b; });
    count = static_cast<int>(bodyList.size());
}
