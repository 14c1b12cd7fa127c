#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"

namespace qx {

// The one file part a form may carry; it makes the body multipart.
struct HttpFilePart {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string data;
};

// Text fields in order (URL-encoded), plus at most one file part.
struct HttpForm {
    std::vector<std::pair<std::string, std::string>> fields;
    std::optional<HttpFilePart> file;

    HttpForm& Add(std::string name, std::string value) {
        fields.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    const std::string* Find(std::string_view name) const;
};

// One POST, shared by the transport that carries it and the routine that waits for it.
struct HttpCall {
    std::string url;
    HttpForm form;
    double timeoutSeconds = 0;

    bool done = false;
    bool failed = false;        // no connection, time-out, or an error status
    std::string error;          // the transport's text for a failure
    long status = 0;
    std::string body;           // reply bytes
    float uploadProgress = 0;   // 1 once the whole body went out
    bool cancelled = false;     // nobody waits any more; the transport drops it
};

// Carries calls. The live one drives libcurl; tests put a fake in its place.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void Start(const std::shared_ptr<HttpCall>& call) = 0;
    // Moves every transfer on without blocking and marks the finished ones done.
    virtual void Poll() = 0;
};

// Form posts for the game, answered on the main thread. Transfers move on once per frame, from
// whichever waiting routine asks first, so no thread of ours ever touches game state.
class HttpService : public EngineModule {
public:
    static constexpr double kDefaultTimeoutSeconds = 20;

    explicit HttpService(Engine& engine);
    ~HttpService() override;

    // The service of the current engine.
    static HttpService& Get();

    std::shared_ptr<HttpCall> Post(std::string url, HttpForm form);
    // At most once per frame; later calls in the same frame do nothing.
    void Poll();
    void PollNow();
    // Moves the transfers on until every call somebody still waits for is answered, or `seconds`
    // pass; whether all were. A run that ends lets what it asked reach the service first.
    bool Settle(double seconds);

    void SetTransport(std::unique_ptr<HttpTransport> transport);
    HttpTransport& Transport() { return *transport; }
    // Every request ends as a failure after this long, so no window waits for ever.
    void SetTimeout(double seconds) { timeoutSeconds = seconds; }
    double Timeout() const { return timeoutSeconds; }

private:
    void ForgetAnswered();

    std::unique_ptr<HttpTransport> transport;
    std::vector<std::weak_ptr<HttpCall>> started;
    double timeoutSeconds = kDefaultTimeoutSeconds;
    int64_t polledFrame = -1;
};

// The libcurl transport (multi interface, no threads of ours).
std::unique_ptr<HttpTransport> MakeCurlTransport();

} // namespace qx
