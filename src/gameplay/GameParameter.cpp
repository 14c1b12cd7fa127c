/*
 * Registers the level options by name so that a scene can set them.
 */
#include "gameplay/GameParameter.h"

#include "platform/Registry.h"

QX_COMPONENT(GameParameter) {
    r.field("CPShowDeathCount", &GameParameter::CPShowDeathCount)
        .field("OneWaySave", &GameParameter::OneWaySave)
        .field("SetGrave", &GameParameter::SetGrave);
}
