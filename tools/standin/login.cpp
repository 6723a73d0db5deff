// The four ways in: an account, Facebook, registering and an automatic account. Any name with any password
// is let in, and gets an account if it has none.
#include <random>

#include <fmt/core.h>

#include "standin/server.h"

namespace standin {
namespace {

constexpr int kVersionWidth = 10;
constexpr int kTokenWidth = 512;
constexpr int kEmailWidth = 200;
constexpr int kPhoneWidth = 20;
constexpr int kIdentityWidth = 50;
constexpr int kBirthdayWidth = 20;

// Only the first form of the login result carries this code; the second has no field for it.
enum LoginResult { kLoggedIn = 0, kAlreadyPlaying = 1, kWrongAccount = 2 };
enum RegisterResult { kRegistered = 0, kBadName = 1, kNameTaken = 2 };

constexpr int kFirstAutomaticNumber = 101;

// The stretch that both login results share, from the free spins to the identity text.
void WriteProfile(CPacket& packet, const Account& player) {
    packet.WriteInt(player.freeSpinsUsed)
        .WriteString(player.avatarUrl, kUrlWidth)
        .WriteInt(player.topUpTotal);
    packet.WriteDouble(0 /*second balance*/).WriteDouble(0);
    packet.WriteString(player.email, kEmailWidth).WriteString(player.phone, kPhoneWidth);
    packet.WriteString("", kIdentityWidth);
}

// The end of both login results.
void WriteClosing(CPacket& packet, const Server& server, const Account& player) {
    packet.WriteInt(player.sex).WriteString(player.birthday, kBirthdayWidth).WriteInt(player.renames);
    // Read at the moment of writing, so stage and remaining seconds belong together.
    const TimedStage taiXiu = server.taiXiuStage();
    packet.WriteInt(taiXiu.stage).WriteInt(taiXiu.seconds);
}

void WriteNames(CPacket& packet, const Server& server, const Account& player) {
    packet.WriteString(player.userName, kNameWidth).WriteString(server.options.version, kVersionWidth);
    packet.WriteDouble(0).WriteString(player.displayName, kNameWidth);
}

CPacket FirstLoginResult(const Server& server, const Account& player, LoginResult result) {
    CPacket packet(MT_LOGIN_RESULT);
    // The result code leads the packet, and the fields after it are written for refusals too.
    packet.WriteInt(result).WriteInt(player.id).WriteInt(player.paymentId).WriteInt(0);
    packet.WriteInt(player.experience).WriteInt(0).WriteDouble(player.gold);
    WriteNames(packet, server, player);
    packet.WriteInt(0).WriteDouble(0).WriteInt(0);
    WriteProfile(packet, player);
    packet.WriteInt(0);
    WriteClosing(packet, server, player);
    return packet;
}

CPacket SecondLoginResult(const Server& server, const Account& player) {
    CPacket packet(MT_LOGIN_RESULT2);
    packet.WriteInt(player.id)
        .WriteInt(player.paymentId)
        .WriteInt(player.experience)
        .WriteDouble(player.gold);
    WriteNames(packet, server, player);
    // The flag is 1 while the account has no logins, so this must be built before the login is
    // recorded.
    packet.WriteInt(player.logins == 0 /*welcome*/).WriteDouble(0).WriteInt(0);
    WriteProfile(packet, player);
    WriteClosing(packet, server, player);
    return packet;
}

// Uses the first form whatever `loginResult` is set to, because that form can state a reason. The
// blank account fills the remaining fields, so nothing of the requested account is sent.
void Refuse(const Server& server, Session& session, LoginResult reason) {
    session.Send(FirstLoginResult(server, Account{}, reason));
}

void Admit(Server& server, Session& session, Account& player) {
    // An account that is in use keeps its session; the newcomer is the one turned away. Names of
    // bots are refused in the same way.
    if (player.session || player.isBot) return Refuse(server, session, kAlreadyPlaying);
    const bool second = server.options.loginResult == MT_LOGIN_RESULT2;
    // The result goes out before LogIn, so it describes the account as it stood before this login.
    // Any setting other than MT_LOGIN_RESULT2 selects the first form.
    session.Send(second ? SecondLoginResult(server, player) : FirstLoginResult(server, player, kLoggedIn));
    server.LogIn(session, player);
}

Account& FindOrAdd(Server& server, const std::string& userName) {
    Account* known = server.accounts.FindByName(userName);
    // The starting gold goes only to a new account; a known one is returned as it is.
    return known ? *known : server.accounts.AddPerson(userName, server.options.startingGold);
}

void LogInByName(Server& server, Session& session, CPacket& request) {
    const std::string userName = request.ReadString(kNameWidth);
    // Checked before FindOrAdd, so an empty name never creates an account.
    if (userName.empty()) return Refuse(server, session, kWrongAccount);
    Admit(server, session, FindOrAdd(server, userName));
}

void LogInByFacebook(Server& server, Session& session, CPacket& request) {
    const std::string token = request.ReadString(kTokenWidth);
    if (token.empty()) return Refuse(server, session, kWrongAccount);
    // The same token gives the same name while the server runs, and so finds its account again.
    // Cut to 32 bits, the number has at most ten digits, which keeps the whole name within 21
    // characters.
    const auto digest = static_cast<std::uint32_t>(std::hash<std::string>{}(token));
    Account& player = FindOrAdd(server, fmt::format("fb{}@facebook", digest));
    // Set before Admit so that the first result already shows it. An account that has logged in
    // before keeps the name it has.
    if (player.logins == 0) player.displayName = "Bạn Facebook";
    Admit(server, session, player);
}

// The client logs in with the name and password of the reply, on a new connection.
CPacket Registration(Server& server, int type, const std::string& userName, std::string_view password) {
    // The checks run in this order, and an account is added only when both pass. The reply repeats
    // the name and password in every case, so the code alone tells whether it worked. The session
    // is not logged in here.
    RegisterResult result = kRegistered;
    if (userName.empty()) {
        result = kBadName;
    } else if (server.accounts.FindByName(userName)) {
        result = kNameTaken;
    } else {
        server.accounts.AddPerson(userName, server.options.startingGold);
    }
    return CPacket(type)
        .WriteInt(result)
        .WriteString(userName, kNameWidth)
        .WriteString(password, kPasswordWidth);
}

void Register(Server& server, Session& session, CPacket& request) {
    // The name must be read before the password, as the reads follow the order of the fields in
    // the request.
    const std::string userName = request.ReadString(kNameWidth);
    const std::string password = request.ReadString(kPasswordWidth);
    session.Send(Registration(server, MT_REQUEST_REGISTER, userName, password));
}

void RegisterAutomatically(Server& server, Session& session, CPacket& /*request*/) {
    // The search starts over at each request and takes the first free number: with player101 and
    // player102 in use, the next is player103. Registration therefore finds the name free and adds
    // the account.
    int number = kFirstAutomaticNumber;
    while (server.accounts.FindByName(fmt::format("player{}", number))) ++number;
    // Padded with zeros to eight hexadecimal digits, so 255 becomes 000000ff.
    const std::string password = fmt::format("{:08x}", std::random_device{}());
    session.Send(Registration(server, MT_AUTO_REGISTER, fmt::format("player{}", number), password));
}

}  // namespace

// These handlers receive the session, as no account belongs to it yet. `std::ref` makes them share
// the one server instead of copying it, so it must outlive them.
void AddLogin(Server& server) {
    server.OnSession(MT_LOGIN, std::bind_front(LogInByName, std::ref(server)));
    server.OnSession(MT_REQUEST_LOGIN_FB, std::bind_front(LogInByFacebook, std::ref(server)));
    server.OnSession(MT_REQUEST_REGISTER, std::bind_front(Register, std::ref(server)));
    server.OnSession(MT_AUTO_REGISTER, std::bind_front(RegisterAutomatically, std::ref(server)));
}

}  // namespace standin
