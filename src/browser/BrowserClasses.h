#pragma once

namespace Nimbo {

// Joins the browser feature to the shell, once, before the program starts:
// the web view, the navigation bar, the favourites page and the bar's
// favourites panel with their presenters, the window models and the list,
// the browser screen (view 46) and its window frame (view 47) with their
// presenters, the "WebBrowser" command (under its id and in the command
// factory), the browser button's command (id 2) and the factory's "Browser"
// command are provided, and the page surface's component to the templates.
class BrowserClasses {
public:
    BrowserClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
