/*
 * Fills one label once, at start; in mode 0 the level name replaces str, which stays as set while
 * there is no GameScr instance.
 */
#include "gameplay/TakeText.h"

#include "gameplay/GameScr.h"
#include "platform/Registry.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

QX_COMPONENT(TakeText) {
    r.field("txt", &TakeText::txt)
        .field("tm", &TakeText::tm)
        .field("str", &TakeText::str)
        .field("mode", &TakeText::mode);
}

void TakeText::Start() {
    if (mode == 0 && GameScr::instance) str = GameScr::instance->levelName;
    if (txt)
        txt->text = str;
    else if (tm)
        tm->text = str;
}
