// Hears how a purchase in the store ended. The server credits the Xu, once it has verified the purchase.
#pragma once

#include "platform/services/purchases.h"

class IAListener : public platform::PurchaseListener {
public:
    void onInitialized(bool ok) override;
    void onSuccess(const std::string& product) override;
    void onFailure(const std::string& product, const std::string& message) override;
    void onCanceled(const std::string& product) override;
};
