#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "media/files/IFileManagerModel.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// A photo row of the photo list (template "ImageList"): one image slot per
// child of the row's node (six in the template), each taking its tap. It
// shows the entries it was given, the placeholder (the first slot's
// picture) until an entry's thumbnail arrives, and answers its entries'
// thumbnails (RefreshUI) while they are still its own. Main thread only.
class ThumbnailListItem : public Engine::MonoBehaviour {
public:
    void Init();
    void SetItemData(std::vector<FileDataRef> datas);
    void RefreshUI(VadevFramework::FileData& data);
    void TapEvent(int index);

    const std::vector<FileDataRef>& Datas() const { return datas; }
    int SlotCount() const { return static_cast<int>(m_Slots.size()); }
    bool SlotShown(int slot) const;
    const Engine::Sprite* SlotPicture(int slot) const;

private:
    struct Slot {
        Engine::Ref<Engine::Image> image;
        Engine::Ref<VadevFramework::UIOnHoverTap> tap;
    };

    std::vector<FileDataRef> datas;
    std::shared_ptr<Engine::Sprite> defSprite;
    std::vector<Slot> m_Slots;
};

}  // namespace Nimbo
