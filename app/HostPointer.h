#pragma once

#include <string>

namespace NimboHost {

// The host's hand on the pointer of the start scene (StartScene): it turns
// the laser, the transform the pointer controls drive, so that the current
// ray meets the centre of a named object of a shown view ("aim PATH" lines,
// docs/HOST_SCRIPT.md), or away from every panel ("aim off"), and reports
// what the ray is over for "?views". Main thread, between frames.
class HostPointer {
public:
    // PATH is a path of child names under a view's root
    // ("PnlMain/DOCK/BtnList/BtnAppStore"), looked for in the shown views
    // from the top of the view stack down, then in the shown views outside
    // it. False, with `error` set, when no shown view has an active object
    // there or the scene has no laser.
    static bool Aim(const std::string& path, std::string& error);
    // Turns the ray backwards, where no panel is.
    static bool AimOff(std::string& error);
    // One JSON line: the path of the object the ray hit in the last frame
    // (under its view's root, with the view's id; the scene path otherwise;
    // null for none) and the ray's direction.
    static std::string JsonLine();
};

}  // namespace NimboHost
