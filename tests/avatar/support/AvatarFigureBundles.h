#pragma once

#include <string>
#include <vector>

namespace NimboTest {

// Bundles of the sample figure's shape for the avatar tests, written by the
// tests themselves so that each case can bend them.
//
// The figure template "AvatarFigure": AvatarTrans/Avatar, whose first child
// "Root" is the skeleton (Root/Hips/Spine/Chest/Neck/Head, Chest/L_Shoulder/
// L_Arm/L_Hand and R_..., Hips/L_Leg/L_Foot and R_...), then Geometry with
// Body (skinned to the skeleton, four material slots "Body", "Eyebrow",
// "Body", "Other", the blend shapes of kFigureShapes), Lower_jaw_teeth and
// Tongue (the 52 lip-sync shapes) and the attachment objects Hair_GRP,
// Glasses_GRP, Cloth_GRP, Pants_GRP, Shoes_GRP.
class AvatarFigureBundles {
public:
    static const std::vector<std::string>& SkeletonNames();
    // 52 lip-sync shapes, "BS_Girl.Body", then BS_Eye.01..03, BS_Nose., BS_Mouth., BS_Face., BS_Ear.
    static const std::vector<std::string>& FigureShapes();

    static void WriteFigure(const std::string& path);
    // The bytes of a bundle holding the style model `asset`: an object with
    // one bone object per name and a "Mesh" child skinned to them.
    static std::string StyleModel(const std::string& asset, const std::vector<std::string>& boneNames);
};

}  // namespace NimboTest
