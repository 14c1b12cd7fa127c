#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpService.h"

// Holds every call until the test answers it.
class FakeHttpTransport : public qx::HttpTransport {
public:
    void Start(const std::shared_ptr<qx::HttpCall>& call) override { calls.push_back(call); }
    void Poll() override { ++polls; }

    std::vector<std::shared_ptr<qx::HttpCall>> calls;
    int polls = 0;
};

// Installs a fake transport in the engine's HTTP service for one test.
inline FakeHttpTransport& InstallFakeHttp() {
    auto fake = std::make_unique<FakeHttpTransport>();
    FakeHttpTransport& ref = *fake;
    qx::HttpService::Get().SetTransport(std::move(fake));
    return ref;
}

inline void AnswerTransportFailure(qx::HttpCall& call, std::string error = "Couldn't connect to server") {
    call.failed = true;
    call.error = std::move(error);
    call.done = true;
}

inline void Answer(qx::HttpCall& call, std::string body, float progress = 1) {
    call.body = std::move(body);
    call.status = 200;
    call.uploadProgress = progress;
    call.done = true;
}
