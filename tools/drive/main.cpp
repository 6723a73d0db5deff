// The real client without a window. It takes one command a line, and answers each with one line of JSON.

#include <iostream>
#include <string>

#include "core/app/application.h"
#include "drive/driver.h"
#include "platform/engine.h"

int main() {
    platform::Engine engine({.headless = true});
    const CApplication application(engine);
    drive::Driver driver(engine);
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << driver.Execute(line) << '\n' << std::flush;
    }
}
