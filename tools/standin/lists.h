// Keeping and writing the lists that the betting games answer with.
#pragma once

#include <deque>
#include <iterator>
#include <utility>

#include "core/net/packet.h"

namespace standin {

// Puts the row first, and forgets the oldest when there are more than `limit`.
template <typename Row>
void Remember(std::deque<Row>& newestFirst, Row row, int limit) {
    newestFirst.push_front(std::move(row));
    if (std::ssize(newestFirst) > limit) newestFirst.pop_back();
}

// A count and that many numbers.
CPacket& WriteInts(CPacket& packet, const auto& numbers) {
    packet.WriteInt(std::ssize(numbers));
    for (const int number : numbers) packet.WriteInt(number);
    return packet;
}

}  // namespace standin
