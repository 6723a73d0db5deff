/*
 * Answers purchase calls on a desktop without a store: starting reports false and each purchase
 * fails. The answers go through the main queue, so no caller is called back from inside its own
 * call.
 */
#include "platform/services/purchases.h"

#include "platform/services/main_queue.h"

namespace platform {
namespace {

class DesktopPurchases final : public Purchases {
public:
    explicit DesktopPurchases(MainQueue& mainQueue) : mainQueue_(mainQueue) {}

    void Init() override {
        // The listener is looked up when the task runs, so one set after this call still hears the
        // answer.
        mainQueue_.Post([this] {
            if (Listener()) Listener()->onInitialized(false);
        });
    }

    void Purchase(const std::string& product) override {
        mainQueue_.Post([this, product] {
            if (Listener()) Listener()->onFailure(product, "the desktop has no store");
        });
    }

private:
    MainQueue& mainQueue_;
};

}  // namespace

std::unique_ptr<Purchases> MakeDesktopPurchases(MainQueue& mainQueue) {
    return std::make_unique<DesktopPurchases>(mainQueue);
}

}  // namespace platform
