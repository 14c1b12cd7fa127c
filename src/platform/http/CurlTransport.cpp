/*
 * Carries HTTP calls over libcurl, which is loaded at run time, so without the library a call
 * fails with a message. Start prepares an easy handle and joins it to one shared multi handle, but
 * the transfer moves only in Poll, which has to be called repeatedly. Poll drops cancelled calls,
 * lets curl do whatever work is ready and settles the finished ones. Callbacks write the body and
 * upload progress straight into the HttpCall, which its Transfer keeps alive.
 */
#include <curl/curl.h>

#include <algorithm>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"
#include "platform/http/HttpService.h"

namespace qx {
namespace {

// libcurl, opened by the first web request of a run.
struct CurlApi {
    // decltype takes the signatures from curl's own header, so calls through these pointers are
    // type-checked like direct ones.
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_cleanup) multi_cleanup;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_escape) easy_escape;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_free) free;
    decltype(&::curl_mime_init) mime_init;
    decltype(&::curl_mime_free) mime_free;
    decltype(&::curl_mime_addpart) mime_addpart;
    decltype(&::curl_mime_name) mime_name;
    decltype(&::curl_mime_filename) mime_filename;
    decltype(&::curl_mime_type) mime_type;
    decltype(&::curl_mime_data) mime_data;
    std::string error; // empty when every function was found
};

const CurlApi& Curl() {
    // A static local is initialized once, even with several threads, so curl's global setup also
    // runs once.
    static const CurlApi api = [] {
        static SharedLibrary lib({"libcurl.so.4", "libcurl-gnutls.so.4"});
        CurlApi a{};
        lib.Bind(a.global_init, "curl_global_init");
        lib.Bind(a.multi_init, "curl_multi_init");
        lib.Bind(a.multi_cleanup, "curl_multi_cleanup");
        lib.Bind(a.multi_add_handle, "curl_multi_add_handle");
        lib.Bind(a.multi_remove_handle, "curl_multi_remove_handle");
        lib.Bind(a.multi_perform, "curl_multi_perform");
        lib.Bind(a.multi_info_read, "curl_multi_info_read");
        lib.Bind(a.easy_init, "curl_easy_init");
        lib.Bind(a.easy_cleanup, "curl_easy_cleanup");
        lib.Bind(a.easy_setopt, "curl_easy_setopt");
        lib.Bind(a.easy_getinfo, "curl_easy_getinfo");
        lib.Bind(a.easy_escape, "curl_easy_escape");
        lib.Bind(a.easy_strerror, "curl_easy_strerror");
        lib.Bind(a.free, "curl_free");
        lib.Bind(a.mime_init, "curl_mime_init");
        lib.Bind(a.mime_free, "curl_mime_free");
        lib.Bind(a.mime_addpart, "curl_mime_addpart");
        lib.Bind(a.mime_name, "curl_mime_name");
        lib.Bind(a.mime_filename, "curl_mime_filename");
        lib.Bind(a.mime_type, "curl_mime_type");
        lib.Bind(a.mime_data, "curl_mime_data");
        a.error = lib.Error();
        // With error set, pointers may be missing. The transport then leaves multi null, and Start
        // turns calls away before using any function.
        if (!a.error.empty()) Log::Warning("web requests are off: libcurl " + a.error);
        else a.global_init(CURL_GLOBAL_DEFAULT);
        return a;
    }();
    return api;
}

// What one transfer needs until its handle is released. curl keeps raw pointers to errorText, to
// the postFields text and to the HttpCall, so this object must stay at one address and outlive the
// easy handle.
struct Transfer {
    std::shared_ptr<HttpCall> call;
    curl_mime* mime = nullptr;
    std::string postFields;
    char errorText[CURL_ERROR_SIZE] = {};
};

// curl delivers the body in pieces, hence the append. Returning anything but the byte count would
// make curl stop with a write error.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    static_cast<HttpCall*>(user)->body.append(data, size * count);
    return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* call = static_cast<HttpCall*>(user);
    if (call->cancelled) return 1; // aborts the transfer
    // The total is 0 while curl does not know the upload size, so the test also avoids a division
    // by zero. 250 of 1000 bytes gives 0.25.
    if (ulTotal > 0) call->uploadProgress = float(double(ulNow) / double(ulTotal));
    return 0;
}

class CurlTransport final : public HttpTransport {
public:
    CurlTransport() {
        if (api.error.empty()) multi = api.multi_init();
    }
    ~CurlTransport() override {
        // Easy handles must leave the multi handle before it is cleaned up. Release does not touch
        // the map, so the iteration stays valid.
        for (auto& [easy, t] : transfers) Release(easy, *t);
        if (multi) api.multi_cleanup(multi);
    }

    void Start(const std::shared_ptr<HttpCall>& call) override {
        if (!multi) {
            Fail(*call, api.error.empty() ? "could not start a transfer" : "web requests need libcurl: " + api.error);
            return;
        }
        CURL* easy = api.easy_init();
        auto t = std::make_unique<Transfer>();
        t->call = call;
        if (!easy) {
            Fail(*call, "could not start a transfer");
            return;
        }
        api.easy_setopt(easy, CURLOPT_URL, call->url.c_str());
        api.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Stops curl from using signals for timeouts, which would affect the whole process and
        // does not suit threads.
        api.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        api.easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
        api.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        api.easy_setopt(easy, CURLOPT_WRITEDATA, call.get());
        // Progress callbacks are off by default; without this, Progress would not run and could
        // neither report nor abort.
        api.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        api.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
        api.easy_setopt(easy, CURLOPT_XFERINFODATA, call.get());
        // curl takes 0 as "no timeout", so the floor turns zero or negative seconds into 1 ms
        // instead of an endless wait.
        const long timeoutMs = long(std::max(0.001, call->timeoutSeconds) * 1000);
        api.easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        // Connecting gets at most 10 s of the total: a 30 s timeout allows 10 s, a 5 s timeout
        // allows 5 s.
        api.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
        // A file requires a multipart body; plain fields go URL-encoded. Either option makes the
        // request a POST, even with an empty form.
        if (call->form.file) {
            t->mime = api.mime_init(easy);
            for (const auto& [name, value] : call->form.fields) {
                curl_mimepart* part = api.mime_addpart(t->mime);
                api.mime_name(part, name.c_str());
                // curl copies the data into the part. The explicit size lets a value contain zero
                // bytes.
                api.mime_data(part, value.data(), value.size());
            }
            const HttpFilePart& file = *call->form.file;
            curl_mimepart* part = api.mime_addpart(t->mime);
            api.mime_name(part, file.field.c_str());
            api.mime_filename(part, file.fileName.c_str());
            api.mime_type(part, file.contentType.c_str());
            api.mime_data(part, file.data.data(), file.data.size());
            api.easy_setopt(easy, CURLOPT_MIMEPOST, t->mime);
        } else {
            for (const auto& [name, value] : call->form.fields) {
                if (!t->postFields.empty()) t->postFields += '&';
                // Escaping turns "&" and "=" inside a value into %26 and %3D, so they cannot be
                // taken for separators.
                t->postFields += Escape(easy, name) + '=' + Escape(easy, value);
            }
            api.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(t->postFields.size()));
            // curl does not copy this text, so it must be complete before its address is handed
            // over, and remain unchanged during the transfer.
            api.easy_setopt(easy, CURLOPT_POSTFIELDS, t->postFields.c_str());
        }
        api.multi_add_handle(multi, easy);
        // Only the unique_ptr moves; the Transfer keeps the address curl was given.
        transfers.emplace(easy, std::move(t));
    }

    void Poll() override {
        for (auto it = transfers.begin(); it != transfers.end();) {
            // A call found cancelled here is dropped without setting done. One that Progress
            // notices during multi_perform is aborted by curl and ends as failed through Finish.
            if (it->second->call->cancelled) {
                Release(it->first, *it->second);
                it = transfers.erase(it);
            } else {
                ++it;
            }
        }
        if (transfers.empty()) return;
        int running = 0;
        api.multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = api.multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = transfers.find(msg->easy_handle);
            if (it == transfers.end()) continue;
            // Read msg before Release: removing the easy handle invalidates the message.
            Finish(msg->easy_handle, *it->second, msg->data.result);
            Release(it->first, *it->second);
            transfers.erase(it);
        }
    }

private:
    std::string Escape(CURL* easy, const std::string& text) {
        char* out = api.easy_escape(easy, text.data(), int(text.size()));
        std::string s = out ? out : "";
        // The text was allocated by curl and has to be freed by curl.
        api.free(out);
        return s;
    }
    // Start uses this too, so a call can already be done when Start returns.
    static void Fail(HttpCall& call, std::string error) {
        call.failed = true;
        call.error = std::move(error);
        call.done = true;
    }
    void Finish(CURL* easy, Transfer& t, CURLcode result) {
        HttpCall& call = *t.call;
        // The status is 0 when no response arrived, for instance after a failed connection.
        api.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &call.status);
        if (result != CURLE_OK) {
            // errorText holds the detailed message, but curl may leave it empty; the general text
            // for the code then stands in.
            Fail(call, t.errorText[0] ? t.errorText : api.easy_strerror(result));
            return;
        }
        call.uploadProgress = 1;
        // For curl a 404 is a successful transfer, so HTTP errors are sorted out here. The body
        // received with them stays in the call.
        if (call.status >= 400) {
            Fail(call, "HTTP error " + std::to_string(call.status));
            return;
        }
        call.done = true;
    }
    // The order matters: leave the multi handle, free the easy handle, then free the form it was
    // using. The caller still has to erase the map entry.
    void Release(CURL* easy, Transfer& t) {
        api.multi_remove_handle(multi, easy);
        api.easy_cleanup(easy);
        if (t.mime) api.mime_free(t.mime);
        t.mime = nullptr;
    }

    const CurlApi& api = Curl();
    CURLM* multi = nullptr;
    // Keyed by easy handle because that is how curl's completion messages identify a transfer.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
};

} // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport() { return std::make_unique<CurlTransport>(); }

} // namespace qx
