#include "online/WebRequest.h"

#include "platform/Routine.h"

namespace {

WebRequest::MessageSink& Sink() {
    static WebRequest::MessageSink sink;
    return sink;
}

int inFlight = 0;
int unanswered = 0;

// Tells the transport to drop the call when the waiting routine ends early, and keeps the count
// of calls in flight.
struct CancelOnExit {
    std::shared_ptr<qx::HttpCall> call;
    ~CancelOnExit() {
        --inFlight;
        if (!call->done) call->cancelled = true;
        else if (call->failed) ++unanswered;
    }
};

// The call comes in as a plain parameter, and the locals are lvalues: this compiler mishandles
// temporaries inside a coroutine's own statements (it destroys some twice).
qx::Routine Await(qx::HttpService& http, std::shared_ptr<qx::HttpCall> call, WebRequest::Done done) {
    ++inFlight;
    CancelOnExit guard{call};
    qx::Until finished([&http, call] {
        http.Poll();
        return call->done;
    });
    co_await finished;
    if (done) done(*call);
}

} // namespace

void WebRequest::Post(qx::Component* host, std::string url, qx::HttpForm form, Done done) {
    // The host's own engine carries the call, whichever engine runs now.
    qx::HttpService& http = host && host->gameObject() ? host->gameObject()->engine()->Module<qx::HttpService>()
                                                       : qx::HttpService::Get();
    std::shared_ptr<qx::HttpCall> call = http.Post(std::move(url), std::move(form));
    host->StartCoroutine(Await(http, std::move(call), std::move(done)));
}

int WebRequest::InFlight() { return inFlight; }
int WebRequest::Unanswered() { return unanswered; }

void WebRequest::ShowServerMessage(const AddInfo& info, bool success) {
    if (info.message.empty()) return;
    if (info.code == "<INV>") {
        qx::Log::Info(info.message);
        return;
    }
    ShowMessage(info.message, !success);
}

void WebRequest::ShowMessage(std::string_view text, bool isError) {
    if (Sink()) Sink()(text, isError);
    else qx::Log::Write(isError ? qx::LogLevel::Warning : qx::LogLevel::Info, text);
}

void WebRequest::SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

void WebRequest::LogTransportFailure(std::string_view what, const qx::HttpCall& call) {
    qx::Log::Warning(std::string(what) + ": " + call.error);
}
