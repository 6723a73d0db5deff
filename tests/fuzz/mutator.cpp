/*
 * Keeps a small memory of real messages, grouped by topic and then by type, and makes faulty
 * messages out of it. Learn fills that memory; Mutate damages a message that it is handed, while
 * Invent takes one from the memory or builds one from loose fields. Both work on the raw bytes of
 * a Wire and turn it back into a packet at the end. Learn must have run before Invent, since
 * PickSample needs maps that hold something.
 */
#include "fuzz/mutator.h"

#include <climits>
#include <cmath>

#include "core/net/message_type.h"

namespace {

constexpr int kPlacesTopic = -1;
constexpr std::size_t kSamplesKept = 12;
constexpr std::size_t kUserIdsKept = 8;

// The messages that the stand-in never sends lie in these ranges, or near those that it does.
constexpr std::array<std::pair<int, int>, 5> kTypeRanges{
    {{1, 65}, {150, 162}, {230, 301}, {1001, 1010}, {3000, 3004}}};

// These take the player elsewhere. They are a topic of their own, or no episode would last.
bool ChangesPlace(int type) {
    return type == MT_LOGIN_RESULT || type == MT_LOBBY_INFO || type == MT_JOIN_GAME_RESULT;
}

template <typename T>
void KeepNewest(std::vector<T>& items, const T& item, std::size_t count) {
    // Each call adds one item, so testing for equality is enough to keep the size at count, with
    // the oldest dropped first.
    if (items.size() == count) items.erase(items.begin());
    items.push_back(item);
}

Wire ToWire(const CPacket& packet) {
    Wire wire(packet.Type());
    wire.body.assign(packet.Body().begin(), packet.Body().end());
    return wire;
}

CPacket ToPacket(const Wire& wire) {
    CPacket packet(wire.type);
    const std::string_view body(reinterpret_cast<const char*>(wire.body.data()), wire.body.size());
    return packet.WriteString(body, std::min<int>(std::ssize(body), CPacket::kMaxBodySize));
}

void Overwrite(Bytes& body, std::size_t offset, const Bytes& field) {
    // The body grows only if the field reaches past its end, and the gap is filled with zeros:
    // four bytes at offset 8 of a 6-byte body give 12 bytes, of which 6 and 7 are zero.
    body.resize(std::max(body.size(), offset + field.size()));
    std::ranges::copy(field, body.begin() + offset);
}

}  // namespace

void Mutator::Learn(const CPacket& message) {
    const int topic = ChangesPlace(message.Type()) ? kPlacesTopic : topic_;
    KeepNewest(samples_[topic][message.Type()], ToWire(message), kSamplesKept);
    if (message.Type() == MT_GAME_CLIENT_JOIN) KeepNewest(userIds_, CPacket(message).ReadInt(), kUserIdsKept);
}

CPacket Mutator::Mutate(const CPacket& message) {
    Wire wire = ToWire(message);
    do {
        Damage(wire.body);
    } while (random_.OneIn(2));
    return ToPacket(wire);
}

CPacket Mutator::Invent() {
    if (random_.OneIn(10)) return ToPacket(Babble());
    const CPacket sample = ToPacket(PickSample());
    // In all, about 10% are babble, 22.5% a sample as it was learnt and 67.5% a damaged one.
    return random_.OneIn(4) ? sample : Mutate(sample);
}

// Every type is as likely as the next, however rarely it was seen.
Wire Mutator::PickSample() {
    const auto pick = [this](const auto& map) -> const auto& {
        return std::next(map.begin(), random_.Between(0, std::ssize(map) - 1))->second;
    };
    // The test for the topic comes first because samples_[topic_] would otherwise add an empty
    // entry, from which nothing can be picked.
    const bool onTopic = samples_.contains(topic_) && !random_.OneIn(8);
    return random_.Pick(pick(onTopic ? samples_[topic_] : pick(samples_)));
}

void Mutator::Damage(Bytes& body) {
    // Counts, ids and stages mostly stand at the front. Behind a text, fields may lie on any even offset.
    const int reach = random_.OneIn(2) ? std::min<int>(std::ssize(body), 24) : std::ssize(body);
    const int step = random_.OneIn(4) ? 2 : kIntSize;
    // The offset can equal the length of the body, in which case the field is appended. An empty
    // body leaves 0 as the one choice.
    const std::size_t offset = random_.Between(0, reach / step) * step;
    switch (random_.Between(0, 7)) {
        case 0: return body.resize(random_.Between(0, std::ssize(body)));
        case 1: return Overwrite(body, offset, Wire(0).Double(WildDouble()).body);
        case 2: return Overwrite(body, offset, Bytes(random_.Between(1, 60), random_.Between(1, 255)));
        // Overwrite resizes the body before it reads the field, so the field has to be a copy.
        case 3: return Overwrite(body, offset, Bytes(body));
        case 4:
        case 5: return Overwrite(body, offset, Wire(0).Int(WildInt()).body);
        default: return Overwrite(body, offset, Wire(0).Int(PlausibleInt()).body);
    }
}

int Mutator::WildInt() {
    return random_.Pick(
        std::array{INT_MIN, INT_MIN + 1, -1000, -2, 52, 200, 4096, 1 << 30, INT_MAX - 1, INT_MAX});
}

int Mutator::PlausibleInt() {
    if (random_.OneIn(4)) return random_.Pick(userIds_);
    return random_.Between(-1, random_.OneIn(2) ? 4 : 20);
}

double Mutator::WildDouble() {
    return random_.Pick(std::array<double, 9>{NAN, INFINITY, -INFINITY, 0, -1, 1e-300, 5e9, 1e300, -1e300});
}

Wire Mutator::Babble() {
    const auto [first, last] = random_.Pick(kTypeRanges);
    Wire wire(random_.OneIn(2) ? PickSample().type + random_.Between(-12, 12) : random_.Between(first, last));
    for (int fields = random_.Between(0, 40); fields > 0; --fields) {
        wire.Int(random_.OneIn(10) ? WildInt() : PlausibleInt());
    }
    return wire;
}
