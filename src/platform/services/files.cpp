#include "platform/services/files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResourceFolder = "res/";
constexpr std::string_view kDownloadFolder = "Resources/";
// A draft's name ends in this and six letters of its own, so that it can be told from any file it is for.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::size_t kDraftLetters = 6;

std::string AsFolder(std::string path) {
    if (!path.ends_with('/')) path += '/';
    return path;
}

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0) return false;
        contents.remove_prefix(written);
    }
    return true;
}

}  // namespace

Files::Files(std::string packagedRoot, std::string writablePath)
    : packagedRoot_(AsFolder(std::move(packagedRoot))), writablePath_(AsFolder(std::move(writablePath))) {}

std::string Files::Resolve(std::string_view name) {
    auto known = resolved_.find(name);
    if (known == resolved_.end()) known = resolved_.emplace(name, Search(name)).first;
    return known->second;
}

std::string Files::Require(std::string_view name) {
    std::string path = Resolve(name);
    if (path.empty()) ReportMissing(name);
    return path;
}

void Files::ReportMissing(std::string_view name) {
    if (std::ranges::find(missing_, name) != missing_.end()) return;
    missing_.emplace_back(name);
    Log("Missing resource: {}", name);
}

std::string Files::Search(std::string_view name) const {
    if (name.starts_with(kResourceFolder)) name.remove_prefix(kResourceFolder.size());
    if (!StaysInsideFolder(name)) return {};
    for (const std::string& root : {writablePath_ + std::string(kDownloadFolder), packagedRoot_}) {
        std::string path = fmt::format("{}{}{}", root, kResourceFolder, name);
        std::error_code unreadable;
        if (fs::is_regular_file(path, unreadable)) return path;
    }
    return {};
}

bool StaysInsideFolder(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
    return fmt::format("/{}/", name).find("/../") == std::string::npos;
}

std::optional<std::string> ReadFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string contents;
    std::array<char, 16384> block;
    ssize_t count = 0;
    while ((count = read(file, block.data(), block.size())) > 0) contents.append(block.data(), count);
    close(file);
    if (count < 0) return std::nullopt;
    return contents;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
    std::error_code noticedBelow;
    fs::create_directories(fs::path(path).parent_path(), noticedBelow);

    std::string draft = fmt::format("{}{}{}", path, kDraftMark, std::string(kDraftLetters, 'X'));
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;
    const bool written = WriteAll(file, contents) && fdatasync(file) == 0;
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

bool IsDraft(std::string_view fileName) {
    const std::size_t tail = kDraftMark.size() + kDraftLetters;
    return fileName.size() > tail && fileName.substr(fileName.size() - tail, kDraftMark.size()) == kDraftMark;
}

}  // namespace platform
