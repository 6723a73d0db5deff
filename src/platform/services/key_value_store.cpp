#include "platform/services/key_value_store.h"

#include "platform/log.h"
#include "platform/services/files.h"

namespace platform {

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    const std::optional<std::string> text = ReadFile(path_);
    if (!text) return;
    // The parser's own message would quote the file, which may still hold an old password.
    if (const std::optional<Json> stored = Json::Parse(*text); stored && stored->IsObject()) {
        values_ = *stored;
    } else {
        Log("{} is damaged; using the default settings", path_);
    }
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    return values_[key].AsBool(fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return values_[key].AsString(fallback);
}

void KeyValueStore::SetBool(std::string_view key, bool value) {
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void KeyValueStore::Remove(std::string_view key) {
    if (!values_.Has(key)) return;
    values_.Remove(key);
    Save();
}

void KeyValueStore::Set(std::string_view key, const Json& value) {
    if (values_[key].Dump() == value.Dump()) return;
    values_.Set(key, value);
    Save();
}

void KeyValueStore::Save() const {
    if (!WriteFileAtomically(path_, values_.Dump())) Log("Cannot save {}", path_);
}

}  // namespace platform
