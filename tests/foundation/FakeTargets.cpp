#include "FakeTargets.h"

#include "platform/Registry.h"

std::vector<std::string>& Probe::Log() {
    static std::vector<std::string> log;
    return log;
}

QX_COMPONENT(FakeLabel) { r.field("value", &FakeLabel::value).field("screen", &FakeLabel::screen); }
QX_COMPONENT(FakeSprite) { r.field("order", &FakeSprite::order).field("tint", &FakeSprite::tint); }
QX_COMPONENT(FakeAudio) { r.field("vol", &FakeAudio::vol).field("pit", &FakeAudio::pit); }
QX_COMPONENT(FakeBody) {}
QX_COMPONENT(Probe) { r.method("Note", &Probe::Note); }
QX_COMPONENT(PooledProbe) { r.field("spawns", &PooledProbe::spawns); }
