#include <iostream>
#include <string>
#include <vector>

#include "Host.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = NimboHost::ParseHostOptions(args, error);
    if (!options) {
        std::cerr << "nimbo: " << error << "\n" << NimboHost::kHostUsage;
        return 2;
    }
    if (options->help) {
        std::cout << NimboHost::kHostUsage;
        return 0;
    }
    return NimboHost::Host(std::move(*options)).Run();
}
