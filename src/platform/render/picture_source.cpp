/*
 * Measures a picture before its pixels are needed and hands out sources that share one file
 * record. A PNG on disk is measured by its header, while other files are decoded once just for
 * their size. Cut() makes a source with an id of its own over the same record. Decode() later
 * reads the file again and passes on the size measured here.
 */
#include "platform/render/picture_source.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/log.h"
#include "platform/services/files.h"

namespace platform {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngHeaderBytes = 4096;   // room for the chunks that come before the pixels
constexpr std::size_t kChunkOverhead = 12;      // length, type and checksum
constexpr std::uint32_t kDoubleDensity = 5669;  // 144 dpi in pixels per metre

// Near the end of the bytes fewer than four are read, but the offset itself must not lie past the
// end, or substr throws.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// Fills in the size and density from the start of a PNG file. The size stays 0 when it is too large.
void ReadPngHeader(std::string_view bytes, PictureFile& file) {
    // Walks from chunk to chunk. The first starts at byte 8, and a header chunk of 13 bytes puts
    // the next at 8 + 13 + 12 = 33. The loop's condition keeps both offsets below within the
    // bytes.
    for (std::size_t at = kPngSignature.size(); at + kChunkOverhead <= bytes.size();) {
        const std::size_t length = BigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        if (type == "IHDR" && data.size() >= 8) {
            const std::uint32_t width = BigEndian(data, 0);
            const std::uint32_t height = BigEndian(data, 4);
            // Compared while still unsigned, so that a huge value cannot turn negative in the
            // casts.
            if (std::max(width, height) > kLargestBitmap) return;
            file.size = {static_cast<int>(width), static_cast<int>(height)};
        }
        if (type == "pHYs" && BigEndian(data, 0) == kDoubleDensity) file.pixelsPerPoint = 2;
        at += length + kChunkOverhead;
    }
}

std::string ReadStart(const std::string& path) {
    std::string bytes(kPngHeaderBytes, '\0');
    std::ifstream stream(path, std::ios::binary);
    stream.read(bytes.data(), std::ssize(bytes));
    // A missing file leaves this empty, and so without a signature.
    bytes.resize(stream.gcount());
    return bytes;
}

PictureSource::Ptr Whole(std::string name, PictureFile file) {
    const PixelRect pixels{0, 0, file.size.width, file.size.height};
    if (pixels.width == 0 || pixels.height == 0) return nullptr;
    return std::make_shared<PictureSource>(
        PictureSource{std::move(name), std::make_shared<PictureFile>(std::move(file)), pixels});
}

}  // namespace

std::uint64_t NewContentId() {
    static std::uint64_t last = 0;
    // The first id is 1, so 0 stays free for the marks of commands without a picture or text.
    return ++last;
}

Bitmap PictureFile::Decode(PixelSize wanted) const {
    // Several threads may run this at once, so it must not change the record.
    Bitmap bitmap = DecodeShrunk(path.empty() ? bytes : ReadFile(path).value_or(""), size, wanted);
    if (bitmap.IsEmpty()) Log("Cannot decode the picture {}", path);
    return bitmap;
}

PictureSource::Ptr PictureSource::FromFile(std::string name, std::string path) {
    PictureFile file{std::move(path)};
    if (const std::string start = ReadStart(file.path); start.starts_with(kPngSignature)) {
        ReadPngHeader(start, file);
    } else {
        file.size = DecodeBitmap(ReadFile(file.path).value_or("")).GetSize();
    }
    return Whole(std::move(name), std::move(file));
}

PictureSource::Ptr PictureSource::FromBytes(std::string bytes) {
    PictureFile file{.bytes = std::move(bytes)};
    if (file.bytes.starts_with(kPngSignature)) {
        ReadPngHeader(file.bytes, file);
        // Turns down an oversized PNG before its pixels are decoded.
        if (file.size == PixelSize()) return nullptr;
    }
    file.size = DecodeBitmap(file.bytes).GetSize();
    return Whole("", std::move(file));
}

PictureSource::Ptr PictureSource::Cut(const Rect& part, std::string partName) const {
    const Rect inside = part.Intersection(Rect::Of(GetSize()));
    if (inside.IsEmpty()) return nullptr;
    const auto toPixels = [this](float points) {
        return static_cast<int>(std::lround(points * file->pixelsPerPoint));
    };
    const int left = toPixels(inside.x);
    const int top = toPixels(inside.y);
    // Edges are rounded, not lengths, so that neighbouring parts meet: at one pixel per point,
    // cuts at 0, 10.5 and 21 give widths of 11 and 10. Adding the source's own corner lets a cut
    // be cut again.
    const PixelRect cut{pixels.x + left, pixels.y + top, toPixels(inside.Right()) - left,
                        toPixels(inside.Top()) - top};
    if (cut.width == 0 || cut.height == 0) return nullptr;
    return std::make_shared<PictureSource>(PictureSource{std::move(partName), file, cut});
}

Size PictureSource::GetSize() const {
    return {static_cast<float>(pixels.width) / file->pixelsPerPoint,
            static_cast<float>(pixels.height) / file->pixelsPerPoint};
}

}  // namespace platform
