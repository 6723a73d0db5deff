// The protected storage of the remembered password. No call waits: answers arrive on the main thread in a
// later frame, in the order of the calls.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class MainQueue;

class Credentials {
public:
    // An empty password means that none is stored.
    using OnLoaded = std::function<void(const std::string& password)>;
    // A password that the storage did not take is still remembered until the end of the run.
    using OnStored = std::function<void(bool taken)>;

    virtual ~Credentials() = default;

    virtual void LoadPassword(OnLoaded onLoaded) = 0;
    virtual void StorePassword(const std::string& password, OnStored onStored = {}) = 0;
    virtual void RemovePassword() = 0;
};

// Whether a desktop session bus answers, through which a keyring may be reached.
bool IsSessionBusReachable();

// The desktop's keyring. Each `profile` has a password of its own.
std::unique_ptr<Credentials> MakeKeyringCredentials(MainQueue& mainQueue, std::string profile);

// Keeps the password for the run only. `takes` is what StorePassword answers.
std::unique_ptr<Credentials> MakeMemoryCredentials(MainQueue& mainQueue, bool takes = true);

}  // namespace platform
