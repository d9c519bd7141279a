/*
 * Replaces the model under an attachment object in one synchronous pass: check, clear, load, copy,
 * set the layer, bind the bones. The order decides what a failure leaves behind. Refused bytes
 * leave the old model standing, while a bundle that does not open or lacks the asset leaves the
 * object empty. Both cases return null.
 */
#include "avatar/figure/AvatarStyleModel.h"

#include "avatar/figure/AvatarBonesMgr.h"
#include "avatar/figure/AvatarFigureParts.h"
#include "avatar/figure/AvatarStyleBundle.h"
#include "avatar/records/AvatarRecords.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Nimbo {

Engine::GameObject* AvatarStyleModel::Swap(Engine::GameObject& holder, const std::string* data, const StylesItem& style,
                                           Engine::GameObject* bonesOf, std::optional<int> layer, const char* cls,
                                           const char* func) {
    if (data && !AvatarStyleBundle::Verified(*data, style, cls, func)) return nullptr;
    AvatarFigureParts::DestroyChildren(&holder);
    if (!data) return nullptr;
    Engine::GameObject* copy = nullptr;
    if (const auto model = AvatarStyleBundle::LoadModel(*data, style.RenderPath)) {
        copy = Engine::Object::Instantiate(model, holder.transform());
        if (layer) AvatarFigureParts::SetLayerBelow(copy, *layer);
        // A copy without an active skin is still kept and returned, only unbound and with a
        // warning.
        if (Engine::SkinnedMeshRenderer* skin = AvatarFigureParts::FirstActiveSkin(copy))
            AvatarBonesMgr::Instance().SharePlayerBonesToEquip(bonesOf, skin);
        else
            Engine::Debug::LogWarning(std::string(cls) + ": the model \"" + style.RenderPath +
                                      "\" has no active skinned mesh to bind to the figure");
    }
    // Comes after the old children are gone and the local model reference has ended, so neither
    // keeps assets in use.
    Engine::Resources::UnloadUnusedAssets();
    return copy;
}

}  // namespace Nimbo
