/*
 * Starts form posts on a replaceable transport and moves them on whenever it is polled. Post
 * returns a shared call for the caller to watch, while the service itself keeps only weak
 * references, so a call that its owners drop stops counting as outstanding.
 */
#include "platform/http/HttpService.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Time.h"

namespace qx {

const std::string* HttpForm::Find(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

HttpService::HttpService(Engine&) : transport(MakeCurlTransport()) {}
HttpService::~HttpService() = default;

HttpService& HttpService::Get() {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("HttpService used with no engine");
    return engine->Module<HttpService>();
}

std::shared_ptr<HttpCall> HttpService::Post(std::string url, HttpForm form) {
    auto call = std::make_shared<HttpCall>();
    call->url = std::move(url);
    call->form = std::move(form);
    call->timeoutSeconds = timeoutSeconds;
    transport->Start(call);
    // Pruning at each post keeps the list from growing through a run that never settles.
    ForgetAnswered();
    started.push_back(call);
    return call;
}

void HttpService::Poll() {
    if (polledFrame == Time::frameCount) return;
    polledFrame = Time::frameCount;
    transport->Poll();
}

void HttpService::PollNow() { transport->Poll(); }

void HttpService::ForgetAnswered() {
    std::erase_if(started, [](const std::weak_ptr<HttpCall>& w) {
        auto c = w.lock();
        return !c || c->done || c->cancelled;
    });
}

bool HttpService::Settle(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        ForgetAnswered();
        if (started.empty()) return true;
        // Checked after the pruning, so Settle(0) still returns true when nothing is outstanding.
        if (std::chrono::steady_clock::now() >= end) return false;
        // Goes straight to the transport: Poll would act once at most here, because the frame
        // count need not change inside this loop.
        transport->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void HttpService::SetTransport(std::unique_ptr<HttpTransport> t) { transport = std::move(t); }

} // namespace qx
