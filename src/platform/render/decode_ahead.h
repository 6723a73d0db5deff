// Decodes, on a few threads at once, the picture files that a frame draws for the first time. The first frame
// of a screen would otherwise decode its large pictures one after another.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"

namespace platform {

struct PictureFile;

class DecodeAhead {
public:
    DecodeAhead() = default;
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;
    ~DecodeAhead() { Finish(); }

    // Starts on the whole files that the list draws inside its clips and that have not been met before.
    void Start(const DrawList& list, const Transform& view);
    // The whole file at its own size, when it was started; null otherwise. It stays until Finish().
    const Bitmap* Take(const PictureFile& file);
    // Waits for the threads, and drops what the frame did not take.
    void Finish();

private:
    struct Job {
        std::shared_ptr<const PictureFile> file;
        Bitmap bitmap;
    };

    // Whether the file is met for the first time. Files that have gone are forgotten now and then.
    bool Meet(const std::shared_ptr<const PictureFile>& file);
    void Work();
    void Join();

    std::unordered_map<const PictureFile*, std::weak_ptr<const PictureFile>> met_;
    std::size_t metAfterSweep_ = 0;
    std::vector<Job> jobs_;
    std::atomic<std::size_t> next_ = 0;
    std::vector<std::thread> workers_;
};

}  // namespace platform
