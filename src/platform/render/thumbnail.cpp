#include "platform/render/thumbnail.h"

#include <SDL_image.h>

#include "platform/render/bitmap.h"
#include "platform/render/sdl.h"

namespace platform {
namespace {

constexpr std::uint64_t kMostPixels = 4096 * 4096;
// Each scan of a JPEG file costs a pass over the whole picture, and takes only a few bytes to ask for.
constexpr int kMostJpegScans = 64;

std::uint64_t BigEndian(std::string_view file, std::size_t offset, std::size_t count) {
    std::uint64_t value = 0;
    for (const char byte : file.substr(std::min(offset, file.size()), count))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::uint64_t PngPixels(std::string_view file) {
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    if (!file.starts_with(kStart)) return 0;
    return BigEndian(file, kStart.size(), 4) * BigEndian(file, kStart.size() + 4, 4);
}

int CountJpegScans(std::string_view file) {
    constexpr std::string_view kScan = "\xff\xda";
    int scans = 0;
    for (auto at = file.find(kScan); at != std::string_view::npos; at = file.find(kScan, at + 1)) ++scans;
    return scans;
}

// Walks the segments, each a marker and a length, up to the frame's header.
std::uint64_t JpegPixels(std::string_view file) {
    if (!file.starts_with("\xff\xd8") || CountJpegScans(file) > kMostJpegScans) return 0;
    for (std::size_t at = 2; BigEndian(file, at, 1) == 0xff;) {
        const std::uint64_t marker = BigEndian(file, at + 1, 1);
        const bool isFrame = marker >= 0xc0 && marker <= 0xc2;
        const bool isTableOrNote =
            marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker <= 0xfe);
        const bool isPadding = marker == 0xff;
        if (isFrame) return BigEndian(file, at + 5, 2) * BigEndian(file, at + 7, 2);
        if (!isTableOrNote && !isPadding) break;
        at += isPadding ? 1 : 2 + BigEndian(file, at + 2, 2);
    }
    return 0;
}

std::string EncodePng(Bitmap bitmap) {
    constexpr std::size_t kRoomForChunks = 4096;
    const int pitch = bitmap.Width() * static_cast<int>(sizeof(Color));
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.Row(0), bitmap.Width(), bitmap.Height(), 32, pitch, SDL_PIXELFORMAT_RGBA32));
    std::string room(2 * bitmap.Pixels().size_bytes() + kRoomForChunks, '\0');
    SDL_RWops* stream = SDL_RWFromMem(room.data(), static_cast<int>(room.size()));
    if (!stream) return {};
    const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    const std::size_t length = saved ? SDL_RWtell(stream) : 0;
    SDL_RWclose(stream);
    return room.substr(0, length);
}

}  // namespace

std::string MakeThumbnail(std::string_view file, int side) {
    // A few bytes can claim gigabytes of pixels, so the header is asked before the decoder is.
    const std::uint64_t pixels = std::max(PngPixels(file), JpegPixels(file));
    if (pixels == 0 || pixels > kMostPixels) return {};
    const Bitmap whole = DecodeBitmap(file);
    // Pictures are shown in squares and circles, where a wide one would look squashed.
    const int square = std::min(whole.Width(), whole.Height());
    const PixelRect middle{(whole.Width() - square) / 2, (whole.Height() - square) / 2, square, square};
    const int shrunk = std::min(square, side);
    std::string small;
    if (!whole.IsEmpty()) small = EncodePng(Shrink(whole, middle, {shrunk, shrunk}));
    // SDL frees its last error message by itself only on threads that it started.
    SDL_TLSCleanup();
    return small;
}

}  // namespace platform
