#include "platform/services/credentials.h"

#include "platform/services/main_queue.h"

namespace platform {
namespace {

class MemoryCredentials final : public Credentials {
public:
    MemoryCredentials(MainQueue& mainQueue, bool takes) : mainQueue_(mainQueue), takes_(takes) {}

    void LoadPassword(OnLoaded onLoaded) override {
        mainQueue_.Post(std::bind_front(std::move(onLoaded), password_));
    }

    void StorePassword(const std::string& password, OnStored onStored) override {
        password_ = password;
        if (onStored) mainQueue_.Post(std::bind_front(std::move(onStored), takes_));
    }

    void RemovePassword() override { password_.clear(); }

private:
    MainQueue& mainQueue_;
    bool takes_;
    std::string password_;
};

}  // namespace

std::unique_ptr<Credentials> MakeMemoryCredentials(MainQueue& mainQueue, bool takes) {
    return std::make_unique<MemoryCredentials>(mainQueue, takes);
}

}  // namespace platform
