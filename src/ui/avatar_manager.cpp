/*
 * Moves each picture address from queued through downloading to loaded or failed. Add records an
 * address, Loop hands the first queued entry to Load, and a good answer goes to Decode, which
 * shrinks the picture on the worker and posts the result back to the engine. The callbacks hold
 * weak pointers, so a result for an entry that Clear has erased is dropped.
 */
#include "ui/avatar_manager.h"

#include <algorithm>

#include "core/common/common.h"
#include "core/state/lobby.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/thumbnail.h"
#include "platform/services/services.h"

struct CGrAvatar {
    enum class State { kQueued, kDownloading, kLoaded, kFailed };

    void Finish(platform::Picture picture) {
        // The test comes before the move, which may leave picture empty. An empty picture means
        // failure, as when Load passes {}.
        state = picture ? State::kLoaded : State::kFailed;
        image = std::move(picture);
    }

    std::string url;
    State state = State::kQueued;
    platform::Picture image;
    std::uint64_t lastAdded = 0;
};

namespace {

using State = CGrAvatar::State;

constexpr std::size_t kLargestFile = 4 << 20;
constexpr int kKeptSide = 256;  // pixels

}  // namespace

void CGrAvatarManager::Add(const std::string& url) {
    if (!CCommon::IsValidURL(url)) return;
    CGrAvatar* avatar = GetAvatarByName(url);
    if (!avatar) {
        if (entries_.size() == kCapacity) ForgetOldest();
        avatar = entries_.emplace_back(std::make_shared<CGrAvatar>(CGrAvatar{.url = url})).get();
    }
    // Adding again renews the age but not the place in the queue. After A, B, A the numbers are A
    // 3 and B 2, so B is forgotten first while A still loads first.
    avatar->lastAdded = ++additions_;
}

platform::Picture CGrAvatarManager::GetImageByName(std::string_view url) const {
    const CGrAvatar* avatar = GetAvatarByName(url);
    return avatar ? avatar->image : platform::Picture();
}

void CGrAvatarManager::Loop() {
    // An entry stays in kDownloading until Finish, so the decoding counts too.
    if (std::ranges::count(entries_, State::kDownloading, &CGrAvatar::state) > 0) return;
    const auto next = std::ranges::find(entries_, State::kQueued, &CGrAvatar::state);
    if (next != entries_.end()) Load(*next);
}

CGrAvatar* CGrAvatarManager::GetAvatarByName(std::string_view url) const {
    const auto found = std::ranges::find(entries_, url, &CGrAvatar::url);
    return found == entries_.end() ? nullptr : found->get();
}

// The account's own picture stays, since the lobby does not add it again.
void CGrAvatarManager::ForgetOldest() {
    // false sorts before true, so (false, 7) goes before (true, 2). At most one entry is
    // downloading and one is the account's own, so a full list has another to give up.
    entries_.erase(std::ranges::min_element(entries_, {}, [](const std::shared_ptr<CGrAvatar>& avatar) {
        const bool stays = avatar->state == State::kDownloading || avatar->url == CLobby::Inst().me.avatarUrl;
        return std::pair(stays, avatar->lastAdded);
    }));
}

void CGrAvatarManager::Load(const std::shared_ptr<CGrAvatar>& avatar) {
    avatar->state = State::kDownloading;
    // What follows the question mark may be an access token.
    platform::Log("Load {}", avatar->url.substr(0, avatar->url.find('?')));
    platform::Engine::Get().GetServices().http.Get(
        {avatar->url, kLargestFile, timeLimit_},
        [this, weak = std::weak_ptr(avatar)](platform::HttpResponse response) {
            const std::shared_ptr<CGrAvatar> entry = weak.lock();
            if (!entry) return;
            if (!response.IsOk()) return entry->Finish({});
            Decode(weak, std::move(response.body));
        });
}

// A large photograph takes longer than a frame.
void CGrAvatarManager::Decode(std::weak_ptr<CGrAvatar> avatar, std::string file) {
    decoder_.Post([&engine = platform::Engine::Get(), avatar = std::move(avatar), file = std::move(file)] {
        engine.Post([avatar, small = platform::MakeThumbnail(file, kKeptSide)] {
            if (const auto entry = avatar.lock()) entry->Finish(platform::Picture::FromBytes(small));
        });
    });
}
