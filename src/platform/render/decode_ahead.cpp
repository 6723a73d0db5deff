#include "platform/render/decode_ahead.h"

#include <algorithm>
#include <variant>

#include <SDL.h>

#include "platform/render/picture_source.h"

namespace platform {
namespace {

// Smaller files decode about as fast as a thread starts.
constexpr int kLeastPixels = 256 * 256;
constexpr std::size_t kFilesBetweenSweeps = 256;
constexpr unsigned kMostThreads = 4;  // the frame's own among them

const PictureSource* PictureOf(const DrawCommand::Shape& shape) {
    if (const auto* image = std::get_if<DrawCommand::Image>(&shape)) return image->picture;
    if (const auto* sliced = std::get_if<DrawCommand::Sliced>(&shape)) return sliced->picture;
    if (const auto* sector = std::get_if<DrawCommand::Sector>(&shape)) return sector->picture;
    return nullptr;
}

int Pixels(PixelSize size) {
    return size.width * size.height;
}

bool IsWholeFile(const PictureSource& picture) {
    return picture.file->size == PixelSize{picture.pixels.width, picture.pixels.height};
}

}  // namespace

void DecodeAhead::Start(const DrawList& list, const Transform& view) {
    Finish();
    for (const DrawCommand& command : list.Commands()) {
        const PictureSource* picture = PictureOf(command.shape);
        if (!picture || !IsWholeFile(*picture) || view.Bounds(command.state.clip).IsEmpty()) continue;
        const PixelSize size = picture->file->size;
        if (Pixels(size) < kLeastPixels || !Meet(picture->file)) continue;
        jobs_.push_back({picture->file, {}});
    }
    if (jobs_.size() < 2) {
        jobs_.clear();
        return;
    }
    // The largest first, so that it is not the last to finish.
    std::ranges::sort(jobs_, std::greater(), [](const Job& job) { return Pixels(job.file->size); });
    // The frame's own thread does its share while it waits.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
    const std::size_t helpers = std::min<std::size_t>(threads, jobs_.size()) - 1;
    for (std::size_t i = 0; i < helpers; ++i) {
        workers_.emplace_back([this] {
            Work();
            // The error text of a damaged file is kept for the thread, which SDL did not start.
            SDL_TLSCleanup();
        });
    }
}

const Bitmap* DecodeAhead::Take(const PictureFile& file) {
    const auto job = std::ranges::find(jobs_, &file, [](const Job& each) { return each.file.get(); });
    if (job == jobs_.end()) return nullptr;
    Join();
    return job->bitmap.IsEmpty() ? nullptr : &job->bitmap;
}

void DecodeAhead::Finish() {
    next_ = jobs_.size();
    Join();
    jobs_.clear();
    next_ = 0;
}

bool DecodeAhead::Meet(const std::shared_ptr<const PictureFile>& file) {
    if (met_.size() > 2 * metAfterSweep_ + kFilesBetweenSweeps) {
        std::erase_if(met_, [](const auto& entry) { return entry.second.expired(); });
        metAfterSweep_ = met_.size();
    }
    // Another file may have taken the place of one that has gone.
    auto [entry, isNew] = met_.try_emplace(file.get(), file);
    if (!isNew && !entry->second.expired()) return false;
    entry->second = file;
    return true;
}

void DecodeAhead::Work() {
    for (std::size_t index = next_++; index < jobs_.size(); index = next_++) {
        jobs_[index].bitmap = jobs_[index].file->Decode(jobs_[index].file->size);
    }
}

void DecodeAhead::Join() {
    if (workers_.empty()) return;
    Work();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
}

}  // namespace platform
