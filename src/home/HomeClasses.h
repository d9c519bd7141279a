#pragma once

namespace Nimbo {

// Joins the home feature to the shell, once, before the program starts: the
// desktop, the status bar and the quick-settings panel with their presenters are provided to the
// registry table, and the dock tile's component to the templates.
class HomeClasses {
public:
    HomeClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
