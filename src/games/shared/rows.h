// Reading the lists in the games' messages.
#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "core/net/packet.h"

inline constexpr int kTimeWidth = 50;

// A count and that many numbers.
inline std::vector<int> ReadInts(CPacket& packet) {
    std::vector<int> numbers(packet.ReadCount(kIntSize));
    for (int& number : numbers) number = packet.ReadInt();
    return numbers;
}

// A count and that many rows, of which no more than `limit` are read. A Row has a kWireSize and a Read.
template <typename Row>
std::vector<Row> ReadRows(CPacket& packet, int limit = std::numeric_limits<int>::max()) {
    std::vector<Row> rows(std::min(packet.ReadCount(Row::kWireSize), limit));
    for (Row& row : rows) row = Row::Read(packet);
    return rows;
}
