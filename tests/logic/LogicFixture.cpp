/*
 * Holds the single firing list that every probe appends to.
 */
#include "logic/LogicFixture.h"

#include "platform/Registry.h"

std::vector<std::string>& Fired() {
    static std::vector<std::string> fired;
    return fired;
}

QX_COMPONENT(FireProbe) {}
QX_COMPONENT(ProbeBody) {}
