#pragma once

#include <string>

namespace NimboHost {

// Where the view manager stands, as the one JSON line a "?views" script line
// prints: the view stack, bottom first, each entry the list of its view
// ids; and every entered view with its id and the class of its view object
// (null when no object is held for it):
//
//   {"views":{"stack":[[24,0]],"active":[{"id":24,"class":"DeskTopView"},{"id":0,"class":"TopBannerView"}]}}
//
// Main thread only.
struct ViewsReport {
    static std::string JsonLine();
};

}  // namespace NimboHost
