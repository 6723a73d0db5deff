// The real client without a window. It takes one command a line, and answers each with one line of JSON.

#include <iostream>
#include <string>

#include "core/app/application.h"
#include "drive/driver.h"
#include "platform/engine.h"
#include "platform/services/credentials.h"

int main() {
    // Like the client, it remembers the password in the desktop's keyring, where there is one.
    platform::Engine engine({.headless = true, .keyring = platform::IsSessionBusReachable()});
    const CApplication application(engine);
    drive::Driver driver(engine);
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << driver.Execute(line) << '\n' << std::flush;
    }
}
