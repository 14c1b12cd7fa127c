#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace qx {

// Reads one whole file on a worker thread while the frames go on. The worker touches nothing but the
// file and its own result; the main thread polls Done (a routine waits with Until) and then takes the
// bytes, so the result always reaches game code on the main thread.
class AsyncFileRead {
public:
    // Files over maxBytes are not read: Done() comes with no bytes and an error.
    AsyncFileRead(std::filesystem::path path, size_t maxBytes);
    ~AsyncFileRead(); // waits for the worker
    AsyncFileRead(const AsyncFileRead&) = delete;
    AsyncFileRead& operator=(const AsyncFileRead&) = delete;

    bool Done() const;
    // After Done: the bytes, or nothing when the file could not be read (Error says why).
    std::optional<std::string> Take();
    const std::string& Error() const;

private:
    struct Result;
    std::shared_ptr<Result> result;
    std::thread worker;
};

} // namespace qx
