/*
 * Fills the lobby from one list of plans: each game that is added gets a table per plan, with the
 * bots its company calls for. A table's id is computed from its game and its place in the list,
 * and the lookups rest on that, so the order of the plans matters.
 */
#include "standin/table_list.h"

#include "standin/table.h"

namespace standin {
namespace {

struct Plan {
    int bet;
    Company company;
};

// Within a game the ids follow this order, and the map is sorted by id, so the bets must not fall
// from row to row if the lists are to run cheapest first. The search by company also stops at the
// first matching row.
constexpr std::array<Plan, 10> kPlans = {{
    {100, Company::kWaiting},
    {100, Company::kNobody},
    {200, Company::kFew},
    {500, Company::kWaiting},
    {500, Company::kFull},
    {1'000, Company::kPlaying},
    {2'000, Company::kWaiting},
    {5'000, Company::kLocked},
    {10'000, Company::kNobody},
    {100'000, Company::kWaiting},  // beyond a new account's means
}};

// However many chairs a game has, no more bots than this wait for a player.
constexpr int kMostWaitingBots = 5;

// A waiting table keeps a chair free: 4 chairs get 3 bots, while 9 chairs get 5 because of the
// cap.
int BotsFor(Company company, int chairs) {
    switch (company) {
        case Company::kWaiting:
        case Company::kPlaying: return std::min(chairs - 1, kMostWaitingBots);
        case Company::kFew:
        case Company::kLocked: return Table::kFewestBots;
        case Company::kFull: return chairs;
        case Company::kNobody: break;
    }
    return 0;
}

// With ten plans, game value 3 and plan 4 give id 34. A plan's index stays below ten, so two games
// cannot share an id.
int TableId(GameId game, std::size_t plan) {
    return static_cast<int>(static_cast<std::size_t>(game) * kPlans.size() + plan);
}

}  // namespace

TableList::TableList(Server& server) : server_(server) {}

TableList::~TableList() = default;

Table* TableList::Find(int id) const {
    const auto found = tables_.find(id);
    return found == tables_.end() ? nullptr : found->second.get();
}

std::vector<Table*> TableList::Of(GameId game) const {
    std::vector<Table*> tables;
    for (const auto& [id, table] : tables_) {
        if (table->Game() == game) tables.push_back(table.get());
    }
    return tables;
}

Table& TableList::With(GameId game, Company company) const {
    const auto plan = std::ranges::find(kPlans, company, &Plan::company);
    return *tables_.at(TableId(game, plan - kPlans.begin()));
}

void TableList::Open(GameId game, const std::function<std::unique_ptr<Table>(const TableSetup&)>& make) {
    for (std::size_t i = 0; i < kPlans.size(); ++i) {
        const TableSetup setup{server_, game, TableId(game, i), kPlans[i].bet, kPlans[i].company};
        const auto& table = tables_[setup.id] = make(setup);
        for (int bots = BotsFor(setup.company, table->Chairs()); bots > 0; --bots) table->AddBot();
    }
}

}  // namespace standin
