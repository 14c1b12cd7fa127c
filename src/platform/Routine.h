#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/Ref.h"

namespace qx {

class Component;
class GameObject;

// Shared by a routine and the routines it awaits: what the innermost one waits for.
struct RoutineState {
    enum class Wait { None, Step, Frame, Seconds, Until };
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;
    Wait wait = Wait::None;
    int64_t stamp = 0;       // step or frame count when the wait began
    double until = 0;        // scaled time for Seconds
    std::function<bool()> predicate;
    bool done = false;
    bool stopped = false;
    Component* host = nullptr;
    LifeHold hostLife;
    std::exception_ptr error;
    ~RoutineState();
};

// A resumable routine: a coroutine returning Routine, started with Component::StartCoroutine.
// Its first step runs inside the starting call. A routine may co_await another Routine, which
// then runs to its end before the outer one goes on.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a nested routine.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle.promise().state = parent.promise().state;
        handle.promise().continuation = parent;
        return handle;
    }
    void await_resume() {
        if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    Handle handle;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    static RoutineState* StateOf(std::coroutine_handle<Routine::promise_type> h) { return h.promise().state; }
};
} // namespace detail

// Resume after the next physics step.
struct NextStep : detail::WaitBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
// Resume at the next frame, after Update.
struct NextFrame : detail::WaitBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
// Resume once this many scaled seconds have passed (never while the time scale is 0).
struct Seconds : detail::WaitBase {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
// Resume at the first frame after this one on which the condition holds.
struct Until : detail::WaitBase {
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

} // namespace qx
