// The hub of the screens. It builds every screen, popup and seat once, switches between them by showing
// and hiding, forwards table calls to the current game's screen, and ticks everything once a frame.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/common/game_id.h"
#include "core/state/singleton.h"
#include "ui/confirm.h"

namespace platform {
class Node;
}

struct CGameClient;
class CGrAccountScreens;
class CGrAvatarManager;
class CGrBaCay;
class CGrBinh;
class CGrBtnMiniGame;
class CGrCardHolder;
class CGrChan;
class CGrClient;
class CGrInGameRanking;
class CGrLieng;
class CGrLobby;
class CGrLobbyTable;
class CGrLogin;
class CGrMiniPoker;
class CGrPhom;
class CGrPopups;
class CGrProgressBar;
class CGrSam;
class CGrSlotGame;
class CGrTaiXiu;
class CGrTextReport;
class CGrTimeCounter;
class CGrTLMN;
class CGrTopBar;
class CGrXiTo;
class CGrXocDia;

enum class ScreenId {
    kNone = 0,
    kLogin = 1,
    kLobby = 3,
    kSam = 4,
    kTienLen = 5,
    kXiTo = 6,
    kPhom = 7,
    kMauBinh = 10,
    kChan = 11,
    kBaCay = 12,
    kLieng = 13,
    kXocDia = 22,
    kSlot = 23,
};

// The z orders under the root node.
namespace layer {
inline constexpr int kTable = 0;
inline constexpr int kLogin = 2;
inline constexpr int kLobby = 3;
inline constexpr int kAccount = 4;       // the friends, the top lists and the wheel
inline constexpr int kAccountFront = 5;  // the profile, the payment screen and the invitations
inline constexpr int kSlot = 7;
inline constexpr int kMessageLines = 7;
inline constexpr int kPopups = 8;
inline constexpr int kMiniGames = 9;
}  // namespace layer

class CGui : public Singleton<CGui> {
public:
    static constexpr int kSeatCount = 9;

    CGui();
    ~CGui();

    // Builds everything under `stage`, and ends on the login screen.
    void Initialize(platform::Node& stage);
    void OnFrame(float dt);

    // The screens, and the widgets that they share.
    platform::Node& Root() { return *root_; }
    CGrAvatarManager& Avatars() { return *avatars_; }
    CGrLobby& Lobby() { return *lobby_; }
    CGrSlotGame& SlotGame() { return *slotGame_; }
    CGrAccountScreens& Account() { return *account_; }
    CGrPopups& Popups() { return *popups_; }
    CGrTopBar& TopBar() { return *topBar_; }
    CGrCardHolder& CardHolder() { return *cardHolder_; }
    CGrProgressBar& ProgressBar() { return *progressBar_; }
    CGrTimeCounter& StartCountdown() { return *startCountdown_; }
    CGrInGameRanking& Ranking() { return *ranking_; }

    // The table screens.
    CGrBaCay& BaCay() { return *baCay_; }
    CGrBinh& Binh() { return *binh_; }
    CGrChan& Chan() { return *chan_; }
    CGrLieng& Lieng() { return *lieng_; }
    CGrPhom& Phom() { return *phom_; }
    CGrSam& Sam() { return *sam_; }
    CGrTLMN& TLMN() { return *tlmn_; }
    CGrXiTo& XiTo() { return *xiTo_; }
    CGrXocDia& XocDia() { return *xocDia_; }

    // Switching screens (gui.cpp).
    void ShowLogin();
    void ShowLobby();
    void ShowLobbyTable();
    void ShowSlotGame(int room);
    // Closes the connection, forgets what belonged to the account and returns to the login screen.
    void LogOut();
    // Shows the account's gold on every screen outside the tables.
    void UpdateGoldClientAllLobby();

    // The current table (gui_table.cpp). Without a rules object these do nothing.
    void ShowInGame();
    // Clears the table's screen, cards and seats, and destroys its rules object.
    void CloseTable();
    void UpdateInGameClient(const CGameClient& client);
    void HideInGameClient(int seat);
    void HideAllTimeTurn();
    void ShowTimeStart();
    void HideTimeStart();
    void ShowWaitingLabel(bool shown);

    // The seats (gui_seats.cpp). Seat 0 is the local player's.
    CGrClient& GetClient(int seat) { return *seats_.at(seat); }
    // None at a table with more chairs than there are seats, for a player who sits beyond them.
    CGrClient* FindSeat(const CGameClient& client);
    void ResetClients();
    void ClearClients();
    void HideClients();
    void ShowClients();
    // Moves the host's mark to the client's seat, or takes it away.
    void ShowIconHome(const CGameClient* host);
    // Lets the client's gold change of the round rise from his seat.
    void ShowGoldBonus(const CGameClient& client);
    void UpdateGoldInGameClient(const CGameClient& client);

    // The mini games, which float over every screen (gui_mini_games.cpp).
    CGrBtnMiniGame& BtnMiniGame() { return *btnMiniGame_; }
    CGrTaiXiu& TaiXiu() { return *taiXiu_; }
    CGrMiniPoker& MiniPoker() { return *miniPoker_; }
    // Tài Xỉu keeps a balance of its own, which its bets are checked against.
    void SetTaiXiuGold(double gold);
    // The z order that brings a floating window in front of the other.
    int NextZOrder() { return nextZOrder_++; }

    // The everyday popups (gui_popups.cpp). The others are reached through `Popups()`.
    void ShowPopupOk(const std::string& text);
    void ShowPopupConfirm(const std::string& text, ConfirmAction action);
    void ShowPopupLoading(const std::string& text);
    void HidePopups();
    // Shows the text for two seconds on the bottom message line.
    void ShowNotifyPopup(const std::string& text);
    void OnPopupConfirmYes(const ConfirmAction& action);
    void AskToLogOut();
    // The server decides whether the player leaves at once or after the round.
    void AskToLeaveTable();

    ScreenId screenId = ScreenId::kNone;
    // Makes the next `ShowLobby` repeat the last message, so that a kick message survives leaving the table.
    bool reshowMessage = false;

private:
    void HideAll();
    void CreateMiniGames();
    void CloseMiniGames();

    void CreateTables();
    void HideTables();
    void TickTables(float dt);
    template <typename Visitor>
    void ForEachTable(Visitor&& visit);
    template <typename Visitor>
    void VisitCurrentTable(Visitor&& visit);

    std::unique_ptr<CGrAvatarManager> avatars_;
    std::shared_ptr<platform::Node> root_;
    platform::Node* tableBackdrop_ = nullptr;
    platform::Node* waitingLabel_ = nullptr;

    std::unique_ptr<CGrLogin> login_;
    std::unique_ptr<CGrLobby> lobby_;
    std::unique_ptr<CGrLobbyTable> lobbyTable_;
    std::unique_ptr<CGrSlotGame> slotGame_;
    std::unique_ptr<CGrAccountScreens> account_;
    std::unique_ptr<CGrPopups> popups_;
    std::unique_ptr<CGrTextReport> bottomLine_;

    std::unique_ptr<CGrBtnMiniGame> btnMiniGame_;
    std::unique_ptr<CGrTaiXiu> taiXiu_;
    std::unique_ptr<CGrMiniPoker> miniPoker_;
    int nextZOrder_ = layer::kMiniGames + 1;

    std::unique_ptr<CGrCardHolder> cardHolder_;
    std::array<std::unique_ptr<CGrClient>, kSeatCount> seats_;
    std::unique_ptr<CGrProgressBar> progressBar_;
    std::unique_ptr<CGrInGameRanking> ranking_;
    std::unique_ptr<CGrTimeCounter> startCountdown_;
    std::unique_ptr<CGrTopBar> topBar_;

    std::unique_ptr<CGrBaCay> baCay_;
    std::unique_ptr<CGrBinh> binh_;
    std::unique_ptr<CGrChan> chan_;
    std::unique_ptr<CGrLieng> lieng_;
    std::unique_ptr<CGrPhom> phom_;
    std::unique_ptr<CGrSam> sam_;
    std::unique_ptr<CGrTLMN> tlmn_;
    std::unique_ptr<CGrXiTo> xiTo_;
    std::unique_ptr<CGrXocDia> xocDia_;
};
