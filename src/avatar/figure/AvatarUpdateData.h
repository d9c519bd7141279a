#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "avatar/figure/AvatarGenerations.h"
#include "avatar/records/AvatarRecords.h"
#include "framework/core/Singleton.h"
#include "shell/services/IAvatarModel.h"

namespace Nimbo {

// Turns the wearer's choices into changes of the figure record (the refs of
// IAvatarModel's AvatarInfo: at most one per element) and of the 3D figure:
// by the element's type, a model swapped in from the style's downloaded
// bundle onto the element's attachment object and bound to the figure's
// bones ("model"), the element's blend shapes with the chosen one at full
// weight ("facebs"), or a picture on a material slot of the figure's mesh
// ("texture"); a colour is the emission colour of a swapped-in model.
//
// Bundles and pictures arrive later. Each attachment object and each
// material slot keeps a generation (AvatarGenerations): what arrives for an
// earlier choice is dropped, so the figure always shows the last choice,
// never the last arrival. A bundle whose bytes do not match the style's MD5
// changes nothing, with an error line.
//
// A process singleton; it resolves IAvatarModel when it is made (Reset
// resolves it again, for a fresh start). Main thread only.
class AvatarUpdateData : public VadevFramework::Singleton<AvatarUpdateData> {
public:
    static constexpr int kFigureLayer = 20;

    // Style id to the absolute URL of its bundle; filled before the bundles
    // are downloaded.
    std::map<int, std::string>& AbResUrlDic() { return m_AbResUrlDic; }
    const std::string& currentName() const { return m_CurrentName; }

    // Without a figure (AvatarInfo) these record nothing, with an error line.
    RefsItem UpdateStyleMap(int elementId, int styleId);
    RefsItem UpdateColorMap(int elementId, int colorId);
    std::optional<RefsItem> GetRefsByElementId(int elementId) const;
    void UpdateStyle(const RefsItem& refsItem);
    void UpdateColor(const RefsItem& refsItem);

    // Forgets the URLs and what pending loads await, and resolves the model again.
    void Reset();

private:
    friend class VadevFramework::Singleton<AvatarUpdateData>;
    AvatarUpdateData() = default;
    void OnSingletonInit() override;

    std::vector<RefsItem>* FigureRefs(const char* func) const;
    void SwapModel(const std::string& name, int styleId, int elementId);
    void PlaceModel(const std::string& name, int styleId, int elementId, const std::string* data);
    void PlacePicture(const std::string& name, const std::string& file);
    void ShowPicture(int slot, const std::shared_ptr<Engine::Texture2D>& picture) const;

    std::shared_ptr<IAvatarModel> m_Model;
    std::map<int, std::string> m_AbResUrlDic;
    std::string m_CurrentName;
    AvatarGenerations<std::string> m_ModelGenerations;  // by attachment object
    AvatarGenerations<int> m_SlotGenerations;           // by material slot
};

}  // namespace Nimbo
