#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/MyConst.h"
#include "platform/http/HttpService.h"

// The game posts to its configured host; here that host is the test's server. Every call is kept,
// so a test can tell which requests the game sent.
class Redirect : public qx::HttpTransport {
public:
    Redirect(std::unique_ptr<qx::HttpTransport> real, std::string to) : real(std::move(real)), to(std::move(to)) {}
    void Start(const std::shared_ptr<qx::HttpCall>& call) override {
        if (call->url.starts_with(MyConst::WEB_HOST)) call->url = to + call->url.substr(MyConst::WEB_HOST.size());
        calls.push_back(call);
        real->Start(call);
    }
    void Poll() override { real->Poll(); }

    // The calls whose "action" field is `action`.
    std::vector<std::shared_ptr<qx::HttpCall>> Sent(const std::string& action) const {
        std::vector<std::shared_ptr<qx::HttpCall>> out;
        for (const auto& c : calls)
            if (const std::string* a = c->form.Find("action"); a && *a == action) out.push_back(c);
        return out;
    }

    std::vector<std::shared_ptr<qx::HttpCall>> calls;

private:
    std::unique_ptr<qx::HttpTransport> real;
    std::string to;
};
