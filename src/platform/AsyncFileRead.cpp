/*
 * The constructor's worker thread reads the file and leaves either its bytes or an error text in a
 * shared result. The done flag hands that result over: the worker sets it last, and Take and Error
 * check it first. Until then neither touches what the worker may be writing.
 */
#include "platform/AsyncFileRead.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>

namespace qx {

struct AsyncFileRead::Result {
    std::atomic<bool> done{false};
    std::optional<std::string> bytes; // written by the worker before done, read after it
    std::string error;
};

AsyncFileRead::AsyncFileRead(std::filesystem::path path, size_t maxBytes)
    : result(std::make_shared<Result>()) {
    worker = std::thread([r = result, path = std::move(path), maxBytes] {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (ec) {
            r->error = "cannot read " + path.string() + ": " + ec.message();
        } else if (size > maxBytes) {
            r->error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        } else if (std::ifstream in(path, std::ios::binary); !in) {
            r->error = "cannot open " + path.string();
        } else {
            std::ostringstream ss;
            ss << in.rdbuf();
            if (in.bad())
                r->error = "read failed: " + path.string();
            else
                r->bytes = std::move(ss).str();
        }
        // Release pairs with the acquire in Done, so a thread that sees true also sees the bytes
        // or error written before it.
        r->done.store(true, std::memory_order_release);
    });
}

AsyncFileRead::~AsyncFileRead() {
    // Destroying a std::thread that is still joinable calls std::terminate.
    if (worker.joinable()) worker.join();
}

bool AsyncFileRead::Done() const {
    return result->done.load(std::memory_order_acquire);
}

std::optional<std::string> AsyncFileRead::Take() {
    if (!Done()) return std::nullopt;
    return std::move(result->bytes);
}

const std::string& AsyncFileRead::Error() const {
    static const std::string pending = "still reading";
    return Done() ? result->error : pending;
}

} // namespace qx
