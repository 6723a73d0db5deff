// The stand-in for the game server: enough of one for tests and newcomers to reach every screen and to play
// every game. It listens on loopback, keeps everything in memory and has no thread: its owner calls Poll to
// let it talk, and Advance to let time pass.
//
// The server itself only carries messages. What they mean is added by the features in features.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/net/message_type.h"
#include "standin/accounts.h"
#include "standin/clock.h"
#include "standin/session.h"
#include "standin/table_list.h"

namespace standin {

enum class ListMode { kCardGames = 0, kSlotRooms = 1 };

struct Options {
    int port = 0;  // 0 takes any free one
    unsigned seed = 1;
    bool keepsRequests = true;  // for Server::Requests
    // Otherwise the Tài Xỉu rounds, which everybody hears of, begin when somebody first asks for them.
    bool startsTaiXiu = false;

    // These are read at each login, so a test may change them on the way.
    std::string version = "0.6";  // one below the client's puts it into review mode
    int displayRatio = 10;
    ListMode listMode = ListMode::kCardGames;
    MessageType loginResult = MT_LOGIN_RESULT;  // or MT_LOGIN_RESULT2
    double startingGold = 1'000'000;
};

struct TimedStage {
    int stage = 0;
    int seconds = 0;
};

class Server {
public:
    using Handler = std::function<void(Account& player, CPacket& request)>;
    using SessionHandler = std::function<void(Session& session, CPacket& request)>;
    using LoginHook = std::function<void(Account& player)>;

    // Throws std::system_error when the port cannot be had.
    explicit Server(Options options = {});
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // --- Running

    int Port() const;
    // Accepts, reads, answers and writes as far as that goes without waiting.
    void Poll();
    void Advance(double seconds) { clock.Advance(seconds); }
    // Sleeps until a client stirs, at most for `seconds` of real time.
    void Wait(double seconds) const;
    // Serves in real time, waking at least every `tickSeconds`, until `stopped` says so.
    void Run(const std::function<bool()>& stopped, double tickSeconds);

    // --- For features

    // Answers a request of a player who is logged in. One that nothing answers goes to the player's table.
    void On(int type, Handler handler);
    // Answers a request that needs no login.
    void OnSession(int type, SessionHandler handler);
    // Runs after each login result, before a player is taken back to a table.
    void OnLogin(LoginHook hook);
    // Ties the account to the session, once the login result has been sent.
    void LogIn(Session& session, Account& player);
    // Sends to everybody who is logged in.
    void Broadcast(const CPacket& packet);

    // The server's one State, made from the server on first use. A feature keeps its own things there.
    template <typename State>
    State& Feature() {
        std::shared_ptr<void>& state = features_[typeid(State)];
        if (!state) state = std::make_shared<State>(*this);
        return *static_cast<State*>(state.get());
    }

    // --- For tests

    // The newest connection, also after it has closed. None before the first.
    Session* Client() { return sessions_.empty() ? nullptr : &sessions_.rbegin()->second; }
    // The account that is logged in on it. Throws when there is none.
    Account& Player();
    // The open connections and the newest, numbered from 0 in the order in which they came.
    const std::map<int, Session>& Sessions() const { return sessions_; }
    int ConnectionsAccepted() const { return connectionsAccepted_; }
    void Push(const CPacket& packet);
    void PushBytes(std::span<const std::uint8_t> bytes);
    void DropConnections();

    // Every frame that has arrived, answered or not, oldest first.
    const std::vector<CPacket>& Requests() const { return requests_; }
    std::vector<CPacket> Requests(int type) const;

    // Replaces whatever answers a type, until Restore.
    void Override(int type, SessionHandler handler);
    void Mute(int type);
    void Restore(int type);
    // For the connections that come from now on.
    Wiretap wiretap;

    Options options;
    Clock clock;
    Accounts accounts;
    TableList tables{*this};
    // The login result also tells where the endless Tài Xỉu round stands.
    std::function<TimedStage()> taiXiuStage = [] { return TimedStage{}; };

private:
    void Accept();
    void Dispatch(Session& session, CPacket& request);
    void LogOut(Session& session);

    Descriptor listener_;
    std::map<int, Session> sessions_;
    int connectionsAccepted_ = 0;
    std::vector<CPacket> requests_;
    std::map<int, SessionHandler> handlers_;
    std::map<int, SessionHandler> overrides_;
    std::vector<LoginHook> loginHooks_;
    std::map<std::type_index, std::shared_ptr<void>> features_;
};

}  // namespace standin
