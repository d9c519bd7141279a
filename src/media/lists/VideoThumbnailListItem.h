#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "media/files/IFileManagerModel.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// One row of the video list: a slot per child of the row's node (four in
// the template "VideoList"), each with its thumbnail image ("BG", which
// takes the tap), name ("NameText") and date ("DateText"). It shows the
// entries it was given and answers its entries' thumbnails (RefreshUI)
// while they are still its own; a row reused for other entries ignores the
// old ones. Main thread only.
class VideoThumbnailListItem : public Engine::MonoBehaviour {
public:
    // Finds the slots; the placeholder is the first slot's picture.
    void Init();
    void SetItemData(std::vector<FileDataRef> datas);
    void RefreshUI(VadevFramework::FileData& data);
    void TapEvent(int index);

    const std::vector<FileDataRef>& Datas() const { return datas; }
    int SlotCount() const { return static_cast<int>(m_Slots.size()); }
    bool SlotShown(int slot) const;
    const Engine::Sprite* SlotPicture(int slot) const;
    std::string SlotName(int slot) const;
    std::string SlotDate(int slot) const;

private:
    struct Slot {
        Engine::Ref<Engine::GameObject> node;
        Engine::Ref<Engine::Image> image;
        Engine::Ref<VadevFramework::UIOnHoverTap> tap;
        Engine::Ref<Engine::Text> name;
        Engine::Ref<Engine::Text> date;
    };

    std::vector<FileDataRef> datas;
    std::shared_ptr<Engine::Sprite> defSprite;
    std::vector<Slot> m_Slots;
};

}  // namespace Nimbo
