#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "online/WebReplies.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/http/HttpService.h"

// What every web request shares: the post, the wait, the envelope and the server's message.
class WebRequest {
public:
    using Done = std::function<void(const qx::HttpCall&)>;
    // Where shown messages go: the menu's information and error boxes once the menu is up.
    using MessageSink = std::function<void(std::string_view text, bool isError)>;

    // Posts the form on a routine hosted by `host`; `done` runs on the main thread once the call
    // ends (a failure included), and never once the host is gone.
    static void Post(qx::Component* host, std::string url, qx::HttpForm form, Done done);

    // Nothing for an empty message, only the log for the code "<INV>", else the information box
    // on success and the error box on failure.
    static void ShowServerMessage(const AddInfo& info, bool success);
    static void ShowMessage(std::string_view text, bool isError);
    static void SetMessageSink(MessageSink sink);

    // The envelope, or nothing (logged) when the reply is not JSON of that form.
    template <class T> static std::optional<ServerResponse<T>> Parse(std::string_view body) {
        try {
            return ParseServerResponse<T>(body);
        } catch (const std::exception& e) {
            qx::Log::Warning(std::string("Error parsing response: ") + e.what());
            return std::nullopt;
        }
    }
    static void LogTransportFailure(std::string_view what, const qx::HttpCall& call);

    // Calls posted and not yet ended, and calls that ended without a reply (no connection, an
    // error status or the time-out), since the start: the windows' waiting marks read them.
    static int InFlight();
    static int Unanswered();
};
