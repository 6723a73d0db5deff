// Messages spelled out byte by byte. It shares no code with the client, so that a test cannot share its
// mistakes.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string_view>
#include <vector>

#include <fmt/format.h>

using Bytes = std::vector<std::uint8_t>;

struct Wire {
    explicit Wire(int messageType) : type(messageType) {}

    Wire& Byte(int value) {
        body.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    template <typename... More>
    Wire& Int(int value, More... more) {
        // The cast keeps the bits of negative numbers: -1 becomes ff ff ff ff.
        AppendLowestFirst(body, static_cast<std::uint32_t>(value), 4);
        (Int(more), ...);
        return *this;
    }
    Wire& Double(double value) {
        // The double's bits are copied unchanged, then written lowest byte first like the
        // integers.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        AppendLowestFirst(body, bits, 8);
        return *this;
    }
    Wire& Text(std::string_view text, std::size_t width) {
        // The field always takes `width` bytes. A shorter text is filled up with zeros, a longer
        // one is cut, and one that fits exactly has no zero at its end.
        for (std::size_t i = 0; i < width; ++i) Byte(i < text.size() ? text[i] : 0);
        return *this;
    }

    Bytes Frame() const {
        Bytes frame;
        // The length counts the eight bytes of the header too, so a message with a single Int
        // gives 12.
        AppendLowestFirst(frame, 8 + body.size(), 4);
        AppendLowestFirst(frame, type, 4);
        frame.insert(frame.end(), body.begin(), body.end());
        return frame;
    }

    bool operator==(const Wire&) const = default;
    friend void PrintTo(const Wire& wire, std::ostream* out) {
        *out << fmt::format("message {} [{:02x}]", wire.type, fmt::join(wire.body, " "));
    }

    int type;
    Bytes body;

private:
    static void AppendLowestFirst(Bytes& bytes, std::uint64_t bits, int count) {
        // For example, 258 in four bytes becomes 02 01 00 00.
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
};
