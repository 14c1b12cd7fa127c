#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/http/HttpService.h"

namespace qx {
namespace {

struct Transfer {
    std::shared_ptr<HttpCall> call;
    curl_mime* mime = nullptr;
    std::string postFields;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    static_cast<HttpCall*>(user)->body.append(data, size * count);
    return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* call = static_cast<HttpCall*>(user);
    if (call->cancelled) return 1; // aborts the transfer
    if (ulTotal > 0) call->uploadProgress = float(double(ulNow) / double(ulTotal));
    return 0;
}

class CurlTransport final : public HttpTransport {
public:
    CurlTransport() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }
    ~CurlTransport() override {
        for (auto& [easy, t] : transfers) Release(easy, *t);
        curl_multi_cleanup(multi);
    }

    void Start(const std::shared_ptr<HttpCall>& call) override {
        CURL* easy = curl_easy_init();
        auto t = std::make_unique<Transfer>();
        t->call = call;
        if (!easy) {
            Fail(*call, "could not start a transfer");
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, call->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, call.get());
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, call.get());
        const long timeoutMs = long(std::max(0.001, call->timeoutSeconds) * 1000);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
        if (call->form.file) {
            t->mime = curl_mime_init(easy);
            for (const auto& [name, value] : call->form.fields) {
                curl_mimepart* part = curl_mime_addpart(t->mime);
                curl_mime_name(part, name.c_str());
                curl_mime_data(part, value.data(), value.size());
            }
            const HttpFilePart& file = *call->form.file;
            curl_mimepart* part = curl_mime_addpart(t->mime);
            curl_mime_name(part, file.field.c_str());
            curl_mime_filename(part, file.fileName.c_str());
            curl_mime_type(part, file.contentType.c_str());
            curl_mime_data(part, file.data.data(), file.data.size());
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, t->mime);
        } else {
            for (const auto& [name, value] : call->form.fields) {
                if (!t->postFields.empty()) t->postFields += '&';
                t->postFields += Escape(easy, name) + '=' + Escape(easy, value);
            }
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(t->postFields.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->postFields.c_str());
        }
        curl_multi_add_handle(multi, easy);
        transfers.emplace(easy, std::move(t));
    }

    void Poll() override {
        for (auto it = transfers.begin(); it != transfers.end();) {
            if (it->second->call->cancelled) {
                Release(it->first, *it->second);
                it = transfers.erase(it);
            } else {
                ++it;
            }
        }
        if (transfers.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = transfers.find(msg->easy_handle);
            if (it == transfers.end()) continue;
            Finish(msg->easy_handle, *it->second, msg->data.result);
            Release(it->first, *it->second);
            transfers.erase(it);
        }
    }

private:
    static std::string Escape(CURL* easy, const std::string& text) {
        char* out = curl_easy_escape(easy, text.data(), int(text.size()));
        std::string s = out ? out : "";
        curl_free(out);
        return s;
    }
    static void Fail(HttpCall& call, std::string error) {
        call.failed = true;
        call.error = std::move(error);
        call.done = true;
    }
    static void Finish(CURL* easy, Transfer& t, CURLcode result) {
        HttpCall& call = *t.call;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &call.status);
        if (result != CURLE_OK) {
            Fail(call, t.errorText[0] ? t.errorText : curl_easy_strerror(result));
            return;
        }
        call.uploadProgress = 1;
        if (call.status >= 400) {
            Fail(call, "HTTP error " + std::to_string(call.status));
            return;
        }
        call.done = true;
    }
    void Release(CURL* easy, Transfer& t) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        if (t.mime) curl_mime_free(t.mime);
        t.mime = nullptr;
    }

    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
};

} // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport() { return std::make_unique<CurlTransport>(); }

} // namespace qx
