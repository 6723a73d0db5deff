/*
 * Builds and reads messages made of untagged fields, so both ends must agree on their order and
 * width. Writes go through `Append` and reads through `Take`, which keep the bounds: a field that
 * does not fit is left out, and a read past the end gives zero or an empty string and sets
 * `overrun_`. `ToFrame` puts a length and a type before the body, and `CutFrame` takes such a
 * frame off a byte stream and readies the packet for reading.
 */
#include "core/net/packet.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Up to here a double counts every single Xu.
constexpr double kLargestAmount = 1LL << 53;

template <typename Bits>
void StoreLittleEndian(Bits bits, std::uint8_t* bytes) {
    // Shifting gives the same order on any machine: 0x01020304 becomes 04 03 02 01.
    for (std::size_t i = 0; i < sizeof(Bits); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

template <typename Bits>
Bits LoadLittleEndian(const std::uint8_t* bytes) {
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(Bits); ++i) bits |= static_cast<Bits>(bytes[i]) << (8 * i);
    return bits;
}

void IntToBytes(int value, std::uint8_t* bytes) {
    StoreLittleEndian(static_cast<std::uint32_t>(value), bytes);
}

int BytesToInt(const std::uint8_t* bytes) {
    return static_cast<int>(LoadLittleEndian<std::uint32_t>(bytes));
}

void DoubleToBytes(double value, std::uint8_t* bytes) {
    StoreLittleEndian(std::bit_cast<std::uint64_t>(value), bytes);
}

double BytesToDouble(const std::uint8_t* bytes) {
    return std::bit_cast<double>(LoadLittleEndian<std::uint64_t>(bytes));
}

}  // namespace

CPacket& CPacket::WriteByte(int value) {
    if (std::uint8_t* field = Append(1)) *field = static_cast<std::uint8_t>(value);
    return *this;
}

CPacket& CPacket::WriteInt(int value) {
    if (std::uint8_t* field = Append(kIntSize)) IntToBytes(value, field);
    return *this;
}

CPacket& CPacket::WriteDouble(double value) {
    if (std::uint8_t* field = Append(kDoubleSize)) DoubleToBytes(value, field);
    return *this;
}

CPacket& CPacket::WriteString(std::string_view text, int width) {
    if (std::uint8_t* field = Append(width)) {
        std::fill_n(field, width, 0);
        // Longer text is cut at `width` bytes. Text that fills the field has no closing zero,
        // which `ReadString` allows for by stopping at the width.
        std::ranges::copy(text.substr(0, width), field);
    }
    return *this;
}

int CPacket::ReadByte() {
    const std::uint8_t* field = Take(1);
    return field ? *field : 0;
}

int CPacket::ReadInt() {
    const std::uint8_t* field = Take(kIntSize);
    return field ? BytesToInt(field) : 0;
}

double CPacket::ReadDouble() {
    const std::uint8_t* field = Take(kDoubleSize);
    const double value = field ? BytesToDouble(field) : 0.0;
    // Infinity and NaN become 0, so no caller has to deal with them.
    return std::isfinite(value) ? std::clamp(value, -kLargestAmount, kLargestAmount) : 0.0;
}

std::string CPacket::ReadString(int width) {
    const std::uint8_t* field = Take(width);
    if (!field) return {};
    return {field, std::find(field, field + width, 0)};
}

// Bounds a loop over rows by the bytes really there. With 30 bytes left and rows of 12, an
// announced 5 gives 2 and sets `overrun_`, and a negative count gives 0. `rowSize` must not be 0.
int CPacket::ReadCount(int rowSize) {
    const int announced = ReadInt();
    const int available = BytesLeft() / rowSize;
    if (announced > available) overrun_ = true;
    return std::clamp(announced, 0, available);
}

void CPacket::Skip(int bytes) {
    Take(bytes);
}

std::vector<std::uint8_t> CPacket::ToFrame() const {
    std::vector<std::uint8_t> frame(kHeaderSize + size_);
    IntToBytes(kHeaderSize + size_, frame.data());
    IntToBytes(type_, frame.data() + kIntSize);
    std::ranges::copy(Body(), frame.begin() + kHeaderSize);
    return frame;
}

CPacket::Cut CPacket::CutFrame(std::span<const std::uint8_t>& bytes) {
    if (std::ssize(bytes) < kIntSize) return Cut::kIncomplete;
    const int length = BytesToInt(bytes.data());
    // The length counts the header too. It is checked before waiting for the rest, since a frame
    // longer than the receive buffer could never become whole.
    if (length < kHeaderSize || length > kMaxFrameSize) return Cut::kBadLength;
    if (std::ssize(bytes) < length) return Cut::kIncomplete;

    type_ = BytesToInt(bytes.data() + kIntSize);
    size_ = length - kHeaderSize;
    cursor_ = 0;
    overrun_ = false;
    std::ranges::copy(bytes.subspan(kHeaderSize, size_), body_.begin());
    bytes = bytes.subspan(length);
    return Cut::kWhole;
}

std::uint8_t* CPacket::Append(int bytes) {
    // Subtracting from the limit, rather than adding to `size_`, cannot overflow for a huge
    // `bytes`.
    if (bytes < 0 || bytes > kMaxBodySize - size_) return nullptr;
    size_ += bytes;
    return body_.data() + size_ - bytes;
}

const std::uint8_t* CPacket::Take(int bytes) {
    if (bytes < 0 || bytes > BytesLeft()) {
        // Moving to the end makes later fields fail as well, instead of being read from the wrong
        // place.
        cursor_ = size_;
        overrun_ = true;
        return nullptr;
    }
    cursor_ += bytes;
    return body_.data() + cursor_ - bytes;
}
