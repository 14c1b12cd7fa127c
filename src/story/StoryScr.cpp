#include "story/StoryScr.h"

#include "platform/Registry.h"

QX_COMPONENT(StoryScr) {
    r.field("level", &StoryScr::level).order(-450);
}
