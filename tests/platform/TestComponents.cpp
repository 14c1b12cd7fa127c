/*
 * Registers the test components under the names that content and CallMethod use, and holds the
 * trace log.
 */
#include "EngineFixture.h"

std::vector<std::string>& TraceLog() {
    // Built on first use, so a caller running during static initialisation still finds it ready.
    static std::vector<std::string> log;
    return log;
}

QX_COMPONENT(Recorder) {
    r.field("label", &Recorder::label)
        .field("counter", &Recorder::counter)
        .field("speed", &Recorder::speed)
        .field("other", &Recorder::other)
        .field("peer", &Recorder::peer)
        .field("values", &Recorder::values)
        .field("onFire", &Recorder::onFire)
        .field("traceSteps", &Recorder::traceSteps)
        .method("Ping", &Recorder::Ping)
        .method("Add", &Recorder::Add);
}
QX_COMPONENT(EarlyRecorder) { r.base<Recorder>().order(-100); }
QX_COMPONENT(Thrower) {}
QX_COMPONENT(Speaker) {}
