#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "avatar/figure/AvatarGenerations.h"
#include "avatar/records/AvatarRecords.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class SkinnedMeshRenderer;
class Texture2D;
}  // namespace Engine

namespace Nimbo {

// A figure template's rig: owns the figure's main mesh, teeth and tongue
// renderers (set in the template), indexes the mesh's blend shapes when it
// wakes and drops the figure's bone map when it is destroyed. It dresses the
// figure in a whole figure record with the catalogue data of AvatarDataMgr
// (UpdateAvatar: the sex shape "BS_Girl.Body", then each ref as the style
// application does, with colour intensities per element, a fresh
// transparent material per picture and the figure's objects found under
// "AvatarTrans/Avatar/Geometry/"), and drives the mouth from lip-sync frames
// (SetBlendShapeAnim). As with the style application, what arrives for an
// earlier choice of an object or slot is dropped. Main thread only.
class AvatarConfigMgr : public Engine::MonoBehaviour {
public:
    static constexpr const char* kGeometryPath = "AvatarTrans/Avatar/Geometry/";
    static constexpr const char* kBodyPath = "AvatarTrans/Avatar/Geometry/Body";
    static constexpr const char* kTransparentShader = "Unlit/Transparent";

    // Lets templates carry it: its three renderers are links to objects of the copy.
    static void RegistComponentType();

    Engine::SkinnedMeshRenderer* avatarRender() const { return m_AvatarRender.Get(); }
    void SetAvatarRender(Engine::SkinnedMeshRenderer* render);
    Engine::SkinnedMeshRenderer* lower_jaw_teeth() const { return m_LowerJawTeeth.Get(); }
    void SetLower_jaw_teeth(Engine::SkinnedMeshRenderer* render);
    Engine::SkinnedMeshRenderer* tongue() const { return m_Tongue.Get(); }
    void SetTongue(Engine::SkinnedMeshRenderer* render);
    const std::map<std::string, int>& bsDic() const { return m_BsDic; }

    void UpdateAvatar(const AvatarInfo* avatarInfo);
    // One weight per blend-shape index (the fewer of the frame and the
    // mesh), a value × 100 within 0..100, on the mesh, teeth and tongue; a
    // text that is no number is skipped.
    void SetBlendShapeAnim(const std::vector<std::string>& frame);
    void SetBlendShapeAnim(const std::vector<float>& frame);
    Engine::GameObject* getBody() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyRef(const RefsItem& ref);
    void ChooseModel(const DetailElement& element, const StylesItem& style, const RefsItem& ref);
    void ChooseTexture(int slot, const std::string& path);
    void ApplyColor(const DetailElement& element, const RefsItem& ref) const;
    // A frame value (a fraction; not a finite number: skipped) as the weight of one index.
    void SetFrameWeight(int index, float value) const;
    Engine::GameObject* ElementObject(const std::string& renderRelativePath) const;

    Engine::Ref<Engine::SkinnedMeshRenderer> m_AvatarRender;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_LowerJawTeeth;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_Tongue;
    std::map<std::string, int> m_BsDic;
    AvatarGenerations<std::string> m_ModelGenerations;  // by element object
    AvatarGenerations<int> m_SlotGenerations;           // by material slot
};

}  // namespace Nimbo
