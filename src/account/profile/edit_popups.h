// The small forms that change the account. Each checks what was typed and sends one request. It stays open
// until the server's answer closes it.
#pragma once

#include <string>

#include "account/profile/profile_rules.h"
#include "account/text_box.h"
#include "ui/popups/popup.h"

class CGrEditPopup : public CGrPopup {
protected:
    CGrEditPopup(platform::Node& host, std::string_view sceneFile);
    virtual ~CGrEditPopup() = default;

    virtual InputFault FindFault() const = 0;
    virtual void Send() = 0;

    platform::Node& panel_;

private:
    void OnButtonSubmitClick();
};

// A form with one box.
class CGrLineEditPopup : public CGrEditPopup {
protected:
    // An empty title leaves the scene's own.
    CGrLineEditPopup(platform::Node& host, const std::string& title, const std::string& prompt,
                     const TextBoxLook& box);

    void ShowWith(std::string_view text);

    platform::TextField& box_;
};

class CGrLobbyProfileRename final : public CGrLineEditPopup {
public:
    explicit CGrLobbyProfileRename(platform::Node& host, int zOrder = 0);
    void Show();

private:
    InputFault FindFault() const override;
    void Send() override;
};

class CGrProfilePassword final : public CGrLineEditPopup {
public:
    explicit CGrProfilePassword(platform::Node& host);
    void Show();
    // Closes the form and wipes it. Gives the password that was last sent, if any.
    std::optional<std::string> Finish();

private:
    InputFault FindFault() const override;
    void Send() override;

    std::optional<std::string> sent_;
};

class CGrProfileMobiphone final : public CGrLineEditPopup {
public:
    explicit CGrProfileMobiphone(platform::Node& host);
    void Show();

private:
    InputFault FindFault() const override;
    void Send() override;
};

class CGrProfileEmail final : public CGrLineEditPopup {
public:
    explicit CGrProfileEmail(platform::Node& host);
    void Show();

private:
    InputFault FindFault() const override;
    void Send() override;
};

class CGrProfileBirthday final : public CGrEditPopup {
public:
    explicit CGrProfileBirthday(platform::Node& host);
    // The boxes keep what they held while the account has no birthday.
    void Show();
    void Clear();

private:
    InputFault FindFault() const override;
    void Send() override;

    platform::TextField& day_;
    platform::TextField& month_;
    platform::TextField& year_;
};
