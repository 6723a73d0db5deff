// The account that the login screen fills in. The name is in the key-value store,
// and the password in the platform's protected storage.
#pragma once

#include <functional>
#include <string>

struct RememberedAccount {
    bool IsPresent() const { return !userName.empty() && !password.empty(); }

    // The protected storage may be slow, so the answer can come on a later frame.
    static void Load(std::function<void(const RememberedAccount&)> answer);
    void Save() const;
    static void Forget();

    std::string userName;
    std::string password;
};
