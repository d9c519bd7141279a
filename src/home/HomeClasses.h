#pragma once

namespace Nimbo {

// Joins the home feature to the shell, once, before the program starts: the
// desktop, the status bar, the quick-settings panel and the app windows with their presenters,
// and the running-app models, are provided to the registry table, and the dock tile's and the
// windows' components to the templates.
class HomeClasses {
public:
    HomeClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
