/*
 * Searches the lobby's lists from front to back. A table or champion comes back as a pointer into
 * its vector, so it must not be kept once that list changes. Notices stand in order of arrival,
 * and an updated one keeps its place.
 */
#include "core/state/lobby.h"

#include <algorithm>

void CLobby::ResetData() {
    me = {};
    tables.clear();
    notifications_.clear();
}

CLobbyGame* CLobby::GetTableById(int tableId) {
    const auto found = std::ranges::find(tables, tableId, &CLobbyGame::tableId);
    return found != tables.end() ? &*found : nullptr;
}

void CLobby::AddNotify(const CNotify& notify) {
    const auto matches = [&notify](const CNotify& held) {
        // Notices of different kinds never match. Within a kind, texts are compared by their text
        // and numbered notices by id, so a second notice with id 5 replaces the first even if its
        // text differs. A kAny notice matches nothing and is always added.
        if (held.kind != notify.kind) return false;
        switch (notify.kind) {
            case NotifyKind::kText: return held.text == notify.text;
            case NotifyKind::kNumbered: return held.id == notify.id;
            case NotifyKind::kAny: return false;
        }
        return false;
    };
    if (const auto held = std::ranges::find_if(notifications_, matches); held != notifications_.end()) {
        *held = notify;
        return;
    }
    // Reached only when nothing matched, so an update never costs the oldest notice. With 10 held,
    // the first is erased and the new one becomes the tenth.
    if (notifications_.size() >= kMaxNotifications) notifications_.erase(notifications_.begin());
    notifications_.push_back(notify);
}

int CLobby::GetNumNotify(NotifyKind kind) const {
    // Here kAny means the total of all kinds, not the notices stored as kAny.
    if (kind == NotifyKind::kAny) return static_cast<int>(notifications_.size());
    return static_cast<int>(std::ranges::count(notifications_, kind, &CNotify::kind));
}

bool CLobby::IsChampionSpecial(std::string_view userName) const {
    const CChampion* champion = FindChampion(userName);
    return champion && champion->special;
}

std::optional<GameId> CLobby::GetChampionAppId(std::string_view userName) const {
    const CChampion* champion = FindChampion(userName);
    return champion ? std::optional(champion->game) : std::nullopt;
}

const CChampion* CLobby::FindChampion(std::string_view userName) const {
    const auto found = std::ranges::find(champions, userName, &CChampion::userName);
    return found != champions.end() ? &*found : nullptr;
}
