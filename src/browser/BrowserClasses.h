#pragma once

namespace Nimbo {

// Joins the browser feature to the shell, once, before the program starts:
// the web view, the navigation bar, the favourites page and the bar's
// favourites panel with their presenters, the window models and the list,
// the "WebBrowser" command (under its id and in the command factory) are
// provided, and the page surface's component to the templates.
class BrowserClasses {
public:
    BrowserClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
