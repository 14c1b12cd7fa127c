#include "FakeTargets.h"

#include "platform/Registry.h"

std::vector<std::string>& Probe::Log() {
    static std::vector<std::string> log;
    return log;
}

QX_COMPONENT(Probe) {
    r.method("Note", &Probe::Note);
}
QX_COMPONENT(PooledProbe) {
    r.field("spawns", &PooledProbe::spawns);
}
