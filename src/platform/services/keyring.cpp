// The credentials in the desktop's keyring. Every call to it may wait for the user to unlock it, so all of
// them run on a worker.
#include <optional>

#include <libsecret/secret.h>

#include "platform/log.h"
#include "platform/services/credentials.h"
#include "platform/services/main_queue.h"
#include "platform/services/worker.h"

namespace platform {
namespace {

constexpr const char* kLabel = "Tamberin";
constexpr const char* kProfile = "profile";
constexpr std::chrono::seconds kPatienceAtExit{2};

const SecretSchema kSchema = {
    "tamberin.Password", SECRET_SCHEMA_NONE, {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Logs and frees the error, if there is one.
void Report(GError* error, std::string_view consequence) {
    if (!error) return;
    Log("Keyring: {}; {}", error->message, consequence);
    g_error_free(error);
}

class KeyringCredentials final : public Credentials {
public:
    KeyringCredentials(MainQueue& mainQueue, std::string profile)
        : mainQueue_(mainQueue), profile_(std::move(profile)) {}

    ~KeyringCredentials() override {
        if (!worker_.WaitUntilIdle(kPatienceAtExit)) g_cancellable_cancel(cancel_.get());
    }

    void LoadPassword(OnLoaded onLoaded) override {
        worker_.Post([this, onLoaded = std::move(onLoaded)] {
            if (!password_) password_ = Lookup();
            mainQueue_.Post(std::bind_front(onLoaded, *password_));
        });
    }

    void StorePassword(const std::string& password, OnStored onStored) override {
        worker_.Post([this, password, onStored = std::move(onStored)] {
            password_ = password;
            const bool taken = Store(password);
            if (onStored) mainQueue_.Post(std::bind_front(onStored, taken));
        });
    }

    void RemovePassword() override {
        worker_.Post([this] {
            password_ = "";
            Clear();
        });
    }

private:
    std::string Lookup() const {
        GError* error = nullptr;
        gchar* secret =
            secret_password_lookup_sync(&kSchema, cancel_.get(), &error, kProfile, profile_.c_str(), nullptr);
        Report(error, "no password is remembered");
        std::string password = secret ? secret : "";
        secret_password_free(secret);
        return password;
    }

    bool Store(const std::string& password) const {
        GError* error = nullptr;
        const bool taken =
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, password.c_str(),
                                       cancel_.get(), &error, kProfile, profile_.c_str(), nullptr);
        Report(error, "the password is kept for this run only");
        return taken;
    }

    void Clear() const {
        GError* error = nullptr;
        secret_password_clear_sync(&kSchema, cancel_.get(), &error, kProfile, profile_.c_str(), nullptr);
        Report(error, "a stored password stays there");
    }

    MainQueue& mainQueue_;
    const std::string profile_;
    const std::unique_ptr<GCancellable, void (*)(gpointer)> cancel_{g_cancellable_new(), g_object_unref};
    std::optional<std::string> password_;  // this run's, once known; only the worker touches it
    Worker worker_;                        // last, so that it ends before what it uses
};

}  // namespace

bool IsSessionBusReachable() {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    Report(error, "the desktop's keyring is out of reach");
    if (!bus) return false;
    g_object_unref(bus);
    return true;
}

std::unique_ptr<Credentials> MakeKeyringCredentials(MainQueue& mainQueue, std::string profile) {
    return std::make_unique<KeyringCredentials>(mainQueue, std::move(profile));
}

}  // namespace platform
