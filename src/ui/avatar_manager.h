// Downloads the players' pictures, one at a time in the order asked for, and keeps small copies in memory.
// An address that failed is not tried again while it is remembered.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/picture.h"
#include "platform/services/worker.h"

struct CGrAvatar;

class CGrAvatarManager {
public:
    // Beyond this many addresses, the one that was added longest ago is forgotten.
    static constexpr std::size_t kCapacity = 64;

    explicit CGrAvatarManager(std::chrono::milliseconds timeLimit = std::chrono::seconds(5))
        : timeLimit_(timeLimit) {}

    void Add(const std::string& url);
    // No picture until it has arrived. Asking starts no download.
    platform::Picture GetImageByName(std::string_view url) const;
    // Starts the next download when none is running. Called once a frame.
    void Loop();
    // The answer to a running download is dropped when it comes.
    void Clear() { entries_.clear(); }

private:
    CGrAvatar* GetAvatarByName(std::string_view url) const;
    void ForgetOldest();
    void Load(const std::shared_ptr<CGrAvatar>& avatar);
    void Decode(std::weak_ptr<CGrAvatar> avatar, std::string file);

    std::chrono::milliseconds timeLimit_;
    // Their only owner: whoever can still reach an entry knows that the manager is alive too.
    std::vector<std::shared_ptr<CGrAvatar>> entries_;
    std::uint64_t additions_ = 0;
    platform::Worker decoder_;
};
