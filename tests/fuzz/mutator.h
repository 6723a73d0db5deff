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

    // From now on most inventions come from the traffic that was learnt under this topic.
    void SetTopic(int topic) { topic_ = topic; }
    // Keeps a sample of real traffic.
    void Learn(const CPacket& message);
    // The same message with a few wild fields, or cut short.
    CPacket Mutate(const CPacket& message);
    // A message of this topic out of its order, one of any other, or one of a type that was never seen.
    CPacket Invent();

private:
    using Samples = std::map<int, std::vector<Wire>>;  // by type

    Wire PickSample();
    void Damage(Bytes& body);
    int WildInt();
    int PlausibleInt();
    double WildDouble();
    Wire Babble();

    standin::Random random_;
    int topic_ = 0;
    std::map<int, Samples> samples_;  // by topic
    std::vector<int> userIds_{0};     // of those who last joined a table
};
