/*
 * Each wait records in the shared RoutineState which coroutine is suspended and what it waits for;
 * nothing here resumes it. When a nested routine ends, control returns to its parent, and only the
 * end of the outermost one sets done.
 */
#include "platform/Routine.h"

#include "platform/Time.h"

namespace qx {

RoutineState::~RoutineState() {
    if (root) root.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // Handing back the parent's handle resumes it without growing the stack, and its await_resume
    // then rethrows the nested routine's error, if any.
    if (p.continuation) return p.continuation;
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void NextStep::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = StateOf(h);
    s->current = h;
    s->wait = RoutineState::Wait::Step;
    s->stamp = Time::fixedStepCount;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = StateOf(h);
    s->current = h;
    s->wait = RoutineState::Wait::Frame;
    s->stamp = Time::frameCount;
}

void Seconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = StateOf(h);
    s->current = h;
    s->wait = RoutineState::Wait::Seconds;
    s->stamp = Time::frameCount;
    s->until = Time::time + seconds;
}

void Until::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState* s = StateOf(h);
    s->current = h;
    s->wait = RoutineState::Wait::Until;
    s->stamp = Time::frameCount;
    s->predicate = predicate;
}

} // namespace qx
