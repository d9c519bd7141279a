#pragma once

namespace Nimbo {

// The one code entry the engine calls by itself, once, when the program has
// been loaded: it creates the persistent scene object "AppManager".
class Program {
public:
    static void Main();
};

}  // namespace Nimbo
