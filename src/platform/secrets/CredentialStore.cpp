/*
 * Stores, loads and clears one secret, trying the desktop keyring first and falling back to a file
 * in the data folder. KeyringReachable decides on each call whether the keyring is tried, and the
 * first call that finds a session bus also loads libsecret at run time. Save leaves the secret in
 * the file only when the keyring did not take it, and Load looks in the same order.
 */
#include "platform/secrets/CredentialStore.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"
#include "platform/Storage.h"

namespace qx {
namespace {

// Shared by the whole process and read on each call, so a change applies from the next operation
// on.
bool fileOnlyMode = false;

// libsecret, opened the first time a keyring is reachable and asked.
struct SecretApi {
    decltype(&::secret_password_store_sync) store_sync;
    decltype(&::secret_password_lookup_sync) lookup_sync;
    decltype(&::secret_password_clear_sync) clear_sync;
    decltype(&::secret_password_free) password_free;
    decltype(&::g_error_free) error_free;
    bool ok = false;
};

const SecretApi& Secret() {
    // The static initializer runs once, so a missing library is warned about once and not looked
    // for again.
    static const SecretApi api = [] {
        // Static so that the library object outlives this lambda; the bound function pointers
        // point into it.
        static SharedLibrary lib({"libsecret-1.so.0"});
        SecretApi a{};
        lib.Bind(a.store_sync, "secret_password_store_sync");
        lib.Bind(a.lookup_sync, "secret_password_lookup_sync");
        lib.Bind(a.clear_sync, "secret_password_clear_sync");
        lib.Bind(a.password_free, "secret_password_free");
        lib.Bind(a.error_free, "g_error_free"); // glib's, which libsecret brings
        a.ok = lib.ok();
        if (!a.ok) Log::Warning("the keyring is out of reach (libsecret " + lib.Error() + "); the password goes to a private file");
        return a;
    }();
    return api;
}

const SecretSchema* Schema() {
    // The attribute list ends at the entry with the null name. Save, lookup and clear must all
    // pass the same purpose value, or they would not find the same item.
    static const SecretSchema schema = {"org.quorvex.Login",
                                        SECRET_SCHEMA_NONE,
                                        {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// Only a running session bus can host a keyring; without one libsecret would try to start a bus.
bool KeyringReachable() {
    if (fileOnlyMode) return false;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The order matters: Secret() loads the library, so it is reached only when the bus address is
    // set and not empty.
    return bus && *bus && Secret().ok;
}

bool KeyringSave(std::string_view secret) {
    GError* error = nullptr;
    // A string_view need not end in a null character, which the C call requires, hence the copy.
    const std::string text(secret);
    gboolean ok = Secret().store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Quorvex sign-in", text.c_str(),
                                             nullptr, &error, "purpose", "autologin", nullptr);
    if (error) {
        Log::Warning(std::string("Keyring refused the password: ") + error->message);
        Secret().error_free(error);
        return false;
    }
    return ok;
}

// An error and a missing item both come back as nullopt, which lets Load go on to the file.
std::optional<std::string> KeyringLoad() {
    GError* error = nullptr;
    gchar* value = Secret().lookup_sync(Schema(), nullptr, &error, "purpose", "autologin", nullptr);
    if (error) Secret().error_free(error);
    if (!value) return std::nullopt;
    // Copied first, because the buffer belongs to libsecret and is released on the next line.
    std::string out(value);
    Secret().password_free(value);
    return out;
}

void KeyringClear() {
    GError* error = nullptr;
    Secret().clear_sync(Schema(), nullptr, &error, "purpose", "autologin", nullptr);
    if (error) Secret().error_free(error);
}

std::filesystem::path FilePath() { return Storage::DataFolder() / CredentialStore::FileName(); }

// Written beside the target with mode 0600 from the start, then renamed over it.
bool FileSave(std::string_view secret) { return Storage::WriteFileAtomic(FilePath(), secret, 0600); }

// A file that cannot be opened gives nullopt, while an empty one gives an empty string.
std::optional<std::string> FileLoad() {
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// The file is removed only after the keyring has accepted the secret, so a refused save still
// reaches the file. True means that one of the two places took it.
bool CredentialStore::Save(std::string_view secret) {
    if (KeyringReachable() && KeyringSave(secret)) {
        std::error_code ec;
        std::filesystem::remove(FilePath(), ec); // one place only
        return true;
    }
    const bool ok = FileSave(secret);
    if (!ok) Log::Warning("Could not store the sign-in password");
    return ok;
}

std::optional<std::string> CredentialStore::Load() {
    if (KeyringReachable())
        if (auto value = KeyringLoad()) return value;
    return FileLoad();
}

// Clears the file whether or not the keyring was reachable, since an earlier save may have used
// either. A file that does not exist is no error here.
void CredentialStore::Clear() {
    if (KeyringReachable()) KeyringClear();
    std::error_code ec;
    std::filesystem::remove(FilePath(), ec);
}

void CredentialStore::UseFileOnly(bool fileOnly) { fileOnlyMode = fileOnly; }

} // namespace qx
