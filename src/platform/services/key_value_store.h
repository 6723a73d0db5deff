// Small settings that outlive the run, in one plain file. Every change is saved at once. A damaged file
// gives the defaults.
#pragma once

#include <string>
#include <string_view>

#include "platform/json.h"

namespace platform {

class KeyValueStore {
public:
    explicit KeyValueStore(std::string path);

    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

private:
    void Set(std::string_view key, const Json& value);
    void Save() const;

    std::string path_;
    Json values_ = Json::Object();
};

}  // namespace platform
