// One message to or from the game server. On the wire it is a frame: the length of the whole frame,
// the type and the body. Numbers are little-endian, and texts fill fields of a fixed width.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Widths of the fields, for sizing rows.
inline constexpr int kIntSize = 4;
inline constexpr int kDoubleSize = 8;
inline constexpr int kNameWidth = 30;  // user names and display names
inline constexpr int kPasswordWidth = 50;
inline constexpr int kUrlWidth = 256;

class CPacket {
public:
    static constexpr int kHeaderSize = 8;
    static constexpr int kMaxBodySize = 4096;
    static constexpr int kMaxFrameSize = kHeaderSize + kMaxBodySize;

    explicit CPacket(int type = 0) : type_(type) {}

    int Type() const { return type_; }
    std::span<const std::uint8_t> Body() const { return std::span(body_).first(size_); }

    // A field that no longer fits into the body is left out.
    CPacket& WriteByte(int value);
    CPacket& WriteInt(int value);
    CPacket& WriteDouble(double value);
    // A longer text is cut to the width and carries no terminating zero.
    CPacket& WriteString(std::string_view text, int width);

    // Reading starts at the front of the body. A read past its end yields zero or an empty text.
    int ReadByte();
    int ReadInt();
    // An int that means yes when it is exactly 1.
    bool ReadFlag() { return ReadInt() == 1; }
    // Always fit for arithmetic: NaN and the infinities read as 0, and absurd magnitudes are capped.
    double ReadDouble();
    std::string ReadString(int width);
    // Reads the number of rows that follow, bounded by how many rows of at least `rowSize` bytes are left.
    int ReadCount(int rowSize);
    void Skip(int bytes);
    int BytesLeft() const { return size_ - cursor_; }
    // Whether any read asked for more than the body held.
    bool WasOverrun() const { return overrun_; }

    std::vector<std::uint8_t> ToFrame() const;

    enum class Cut { kWhole, kIncomplete, kBadLength };
    // Takes over the first frame of `bytes` when it is whole, and drops that frame from `bytes`.
    Cut CutFrame(std::span<const std::uint8_t>& bytes);

private:
    std::uint8_t* Append(int bytes);
    const std::uint8_t* Take(int bytes);

    int type_;
    int size_ = 0;
    int cursor_ = 0;
    bool overrun_ = false;
    std::array<std::uint8_t, kMaxBodySize> body_{};
};
