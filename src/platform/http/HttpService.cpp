#include "platform/http/HttpService.h"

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
    return call;
}

void HttpService::Poll() {
    if (polledFrame == Time::frameCount) return;
    polledFrame = Time::frameCount;
    transport->Poll();
}

void HttpService::PollNow() { transport->Poll(); }

void HttpService::SetTransport(std::unique_ptr<HttpTransport> t) { transport = std::move(t); }

} // namespace qx
