// Every feature is one function `void AddSomething(Server&)` in a file of its own, and one line here. In it
//   a table game calls                    server.tables.AddGame<ItsTable>(itsId),
//   a plain answer is registered with     server.On(type, handler),
//   and what has state or timers lives in server.Feature<ItsClass>().
#include "standin/features.h"

// Declares the function and calls it, which spares each feature a header.
#define FEATURE(add)   \
    void add(Server&); \
    add(server)

namespace standin {

void AddFeatures(Server& server) {
    FEATURE(AddLogin);
    FEATURE(AddLobby);
    FEATURE(AddProfile);
    FEATURE(AddSocial);
    FEATURE(AddShop);
    FEATURE(AddTienLen);
    FEATURE(AddBaCay);
    FEATURE(AddMauBinh);
    FEATURE(AddSam);
    FEATURE(AddPhom);
    FEATURE(AddLieng);
    FEATURE(AddXiTo);
    FEATURE(AddXocDia);
    FEATURE(AddSlot);
    FEATURE(AddTaiXiu);
    FEATURE(AddMiniPoker);
    FEATURE(AddChan);
}

}  // namespace standin
