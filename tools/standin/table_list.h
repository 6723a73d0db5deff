// The tables of all games. Each game gets the same mix, so that every way of joining can be tried.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/common/game_id.h"

namespace standin {

class Server;
class Table;

// What a player finds at a table.
enum class Company {
    kWaiting,  // bots that wait for one more; play-now leads to the cheapest of these
    kFew,      // two bots, and chairs to spare
    kNobody,   // the first to come is the host, and bots follow
    kPlaying,  // bots in the middle of a round, which a newcomer watches
    kFull,
    kLocked,  // no password opens it
};

struct TableSetup {
    Server& server;
    GameId game;
    int id;
    int bet;
    Company company;
};

class TableList {
public:
    explicit TableList(Server& server);
    ~TableList();

    // Opens the tables of a game, in place of any that it had. Nobody may have joined those yet.
    template <typename GameTable>
    void AddGame(GameId game) {
        Open(game, [](const TableSetup& setup) { return std::make_unique<GameTable>(setup); });
    }

    Table* Find(int id) const;
    // Cheapest first. Empty for a game that was not added.
    std::vector<Table*> Of(GameId game) const;
    // The cheapest table with that company. Throws for a game that was not added.
    Table& With(GameId game, Company company) const;

private:
    void Open(GameId game, const std::function<std::unique_ptr<Table>(const TableSetup&)>& make);

    Server& server_;
    std::map<int, std::unique_ptr<Table>> tables_;  // by id
};

}  // namespace standin
