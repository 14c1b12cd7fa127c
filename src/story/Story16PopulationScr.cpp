/*
 * Counts the players whose active hero stands to the right of a marker and writes the number to a
 * label on a repeating timer.
 */
#include "story/Story16PopulationScr.h"

#include <string>

#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/render/TextMesh.h"

QX_COMPONENT(Story16PopulationScr) {
    r.field("boarder", &Story16PopulationScr::boarder)
        .field("tmp", &Story16PopulationScr::tmp)
        .field("period", &Story16PopulationScr::period)
        .method("Recheck", &Story16PopulationScr::Recheck);
}

void Story16PopulationScr::Start() { InvokeRepeating("Recheck", 0, period); }

int Story16PopulationScr::Passed() const {
    if (!boarder) return 0;
    const float line = boarder->position().x;
    int n = 0;
    // The scene is searched anew on each count, so players may come and go in between. A hero
    // exactly on the line does not count.
    for (PlayerGOscr* p : gameObject()->engine()->FindObjectsOfType<PlayerGOscr>())
        if (p->hero && p->hero->activeInHierarchy() && p->hero->transform()->position().x > line) ++n;
    return n;
}

void Story16PopulationScr::Recheck() {
    if (tmp) tmp->text = std::to_string(Passed());
}
