#pragma once

namespace standin {

class Server;

// Gives a new server everything that it can do.
void AddFeatures(Server& server);

}  // namespace standin
