#include <cstdio>
#include <cstdlib>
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
    const int status = NimboHost::Host(std::move(*options)).Run();
    // Run has shut everything down in order. The process ends without the
    // static destructors, which a worker still finishing a slow read (the
    // quit does not wait for it) could otherwise meet.
    // Only standard output is flushed: the script reader may hold the lock of
    // standard input in a blocking read. An output whose reader has gone is
    // left alone.
    if (!std::ferror(stdout)) std::fflush(stdout);
    std::_Exit(status);
}
