#include "core/state/lobby.h"

void CLobby::ResetData() {
    me = {};
    tables.clear();
}
