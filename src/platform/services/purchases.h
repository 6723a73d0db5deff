// The in-app purchase plug-in. The listener is called on the main thread, in a later frame.
#pragma once

#include <memory>
#include <string>

namespace platform {

class MainQueue;

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    // Whether the store can sell, once it has started.
    virtual void onInitialized(bool ok) = 0;
    virtual void onSuccess(const std::string& product) = 0;
    virtual void onFailure(const std::string& product, const std::string& message) = 0;
    virtual void onCanceled(const std::string& product) = 0;
};

class Purchases {
public:
    virtual ~Purchases() = default;

    void SetListener(PurchaseListener* listener) { listener_ = listener; }

    // Starts the store's service. It reports to the listener how that went.
    virtual void Init() = 0;
    virtual void Purchase(const std::string& product) = 0;

protected:
    PurchaseListener* Listener() const { return listener_; }

private:
    PurchaseListener* listener_ = nullptr;
};

// The desktop has no store: it never starts, and every purchase fails.
std::unique_ptr<Purchases> MakeDesktopPurchases(MainQueue& mainQueue);

}  // namespace platform
