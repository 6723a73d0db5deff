/*
 * Keeps the name and the password in two stores, and moves a password still held in plain text
 * into the protected one. Load and Save both store through StorePassword, which ties the removal
 * of the plain copy to the outcome.
 */
#include "core/services/remembered_account.h"

#include "platform/engine.h"
#include "platform/services/services.h"

namespace {

constexpr std::string_view kUserNameKey = "UserName";
// Where older versions kept the password, in the clear.
constexpr std::string_view kPlainPasswordKey = "Password";

platform::Services& Services() {
    return platform::Engine::Get().GetServices();
}

void StorePassword(const std::string& password) {
    // The plain copy goes only after the protected storage reports success. After a failure it
    // remains, so the next Load can find it and try the move again.
    Services().credentials->StorePassword(password, [](bool taken) {
        if (taken) Services().store.Remove(kPlainPasswordKey);
    });
}

}  // namespace

void RememberedAccount::Load(std::function<void(const RememberedAccount&)> answer) {
    Services().credentials->LoadPassword([answer = std::move(answer)](const std::string& protectedPassword) {
        RememberedAccount account{Services().store.GetString(kUserNameKey), protectedPassword};
        // The plain copy counts only when the protected storage gave nothing. The caller gets its
        // answer without waiting for the move to finish.
        if (account.password.empty()) {
            account.password = Services().store.GetString(kPlainPasswordKey);
            if (!account.password.empty()) StorePassword(account.password);
        }
        answer(account);
    });
}

void RememberedAccount::Save() const {
    platform::KeyValueStore& store = Services().store;
    // A plain password that this login replaces is of no use any more, whatever the protected storage does.
    if (store.GetString(kPlainPasswordKey) != password) store.Remove(kPlainPasswordKey);
    store.SetString(kUserNameKey, userName);
    StorePassword(password);
}

void RememberedAccount::Forget() {
    // An empty name already makes IsPresent false, whatever becomes of the password.
    Services().store.SetString(kUserNameKey, "");
    Services().store.Remove(kPlainPasswordKey);
    Services().credentials->RemovePassword();
}
