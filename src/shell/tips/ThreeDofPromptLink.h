#pragma once

namespace Nimbo {

// What the 3DoF prompt changes of the 3DoF mode: its three switches (3DoF
// ray, 3DoF mode, space ray), the prompt's completion and its shown flag.
// It stands where the prompt meets the 3DoF manager, which keeps the
// switches in the player preferences and the completed app version; until
// the prompt is joined to it, the switches are kept here and completing the
// prompt closes it (view 43, leaving the stack). Main thread only.
class ThreeDofPromptLink {
public:
    static constexpr int kPromptViewId = 43;

    ThreeDofPromptLink() = delete;

    static void SetIsThreeDofRayEnable(bool value) { s_ThreeDofRay = value; }
    static void SetIsThreeDofEnable(bool value) { s_ThreeDof = value; }
    static void SetIsSpaceRayEnable(bool value) { s_SpaceRay = value; }
    static void FinishThreeDofPromptInfo();
    static void SetIsShow(bool value) { s_IsShow = value; }

    static bool IsThreeDofRayEnable() { return s_ThreeDofRay; }
    static bool IsThreeDofEnable() { return s_ThreeDof; }
    static bool IsSpaceRayEnable() { return s_SpaceRay; }
    static bool IsShow() { return s_IsShow; }
    static void Reset();

private:
    static inline bool s_ThreeDofRay = false;
    static inline bool s_ThreeDof = false;
    static inline bool s_SpaceRay = false;
    static inline bool s_IsShow = false;
};

}  // namespace Nimbo
