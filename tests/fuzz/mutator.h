// Makes bad messages out of good ones.
#pragma once

#include <map>
#include <vector>

#include "core/net/packet.h"
#include "standin/random.h"
#include "support/wire.h"

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed, 1) {}

    // Keeps a sample of real traffic.
    void Learn(const CPacket& message);
    // The same message with a few wild fields, or cut short.
    CPacket Mutate(const CPacket& message);
    // A recent message out of its order, an old one of any game, or one of a type that was never seen.
    CPacket Invent();

private:
    void Damage(Bytes& body);
    int WildInt();
    int PlausibleInt();
    double WildDouble();
    Wire Babble();

    standin::Random random_;
    std::vector<Wire> recent_;
    std::vector<int> types_;
    std::map<int, std::vector<Wire>> samples_;  // by type
    std::vector<int> userIds_{0};               // of those who last joined a table
};
