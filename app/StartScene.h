#pragma once

namespace NimboHost {

// The scene the app ships with, which the engine loads before the program
// entry runs and in which start-up and the screens find their objects:
//  - "Main Camera" (tagged "MainCamera", 60° field of view) at the origin
//    looking along +z, carrying the laser's ray source (LaserCtrl) and the
//    screenshot's white flash, the screen-space child "Canvas" whose
//    canvas group is clear until a capture;
//  - "CanvasRoot" (tagged "CanvasRoot", with ThreeDofResetRoot) 10 units
//    ahead, holding the flat world-space canvas "Canvas" (1920 x 1080
//    canvas units, 0.01 world units each, with the pointer's graphic
//    raycaster) under which the views are placed, and the curved canvas
//    "WindowUI" (tagged "WindowUI", bent over 60°, with the curved
//    raycaster) for the windows;
//  - "ScreenUI" (tagged "ScreenUI"), the screen-space root of the capture
//    overlays (the screenshot's countdown, the recording panel);
//  - "EventSystem" with the event system and the ray input module
//    (SuperInputModule), beside which start-up makes the key-code module;
//  - "LaserBeam" with its reticle "LaserBeamDot" and its beam
//    "BeamGraphic", the pointer (LaserBeam) and its controls: the touch pad
//    and stick (RayRotate) enabled, the phone's motion (ThreeDofRotate)
//    disabled until 3DoF's ray asks for it.
// Main thread, once, after Program::Main and before the first frame (when
// the entry restores 3DoF and finds the pointer controls).
class StartScene {
public:
    static void Build();
};

}  // namespace NimboHost
