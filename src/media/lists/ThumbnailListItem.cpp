/*
 * Shows a row of photos and opens the photo view on a tap. Init collects the slots and must run
 * before SetItemData, which matches entries to slots by position and gives each shown entry a
 * Refresh callback leading back to RefreshUI. Rows are reused, so a callback can come from an
 * entry the row has since dropped, and RefreshUI checks for that.
 */
#include "media/lists/ThumbnailListItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "media/catalogue/CatalogueLoader.h"
#include "media/lists/ThumbnailSprite.h"
#include "media/photos/IPhotoModel.h"
#include "shell/registry/ViewId.h"
#include "shell/util/IRefreshModel.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void ThumbnailListItem::Init() {
    m_Slots.clear();
    Engine::Transform* row = transform();
    for (int i = 0; i < row->childCount(); ++i) {
        Engine::GameObject* child = row->GetChild(i)->gameObject();
        // A child without an image still takes a slot, so that slot numbers equal child numbers;
        // later code tests the image before using it.
        m_Slots.push_back(
            {Engine::Ref<Engine::Image>(child->GetComponent<Engine::Image>()),
             Engine::Ref<VadevFramework::UIOnHoverTap>(child->GetComponent<VadevFramework::UIOnHoverTap>())});
    }
    // Has to be read before SetItemData replaces the first slot's picture.
    if (!m_Slots.empty() && m_Slots[0].image) defSprite = m_Slots[0].image->sprite();
}

void ThumbnailListItem::SetItemData(std::vector<FileDataRef> newDatas) {
    datas = std::move(newDatas);
    for (int i = 0; i < SlotCount(); ++i) {
        Slot& slot = m_Slots[static_cast<std::size_t>(i)];
        Engine::Image* image = slot.image.Get();
        if (!image) continue;
        if (i >= static_cast<int>(datas.size())) {
            // Hides what an earlier fill may have left: with 2 entries in a row of six, slots 2 to
            // 5 go dark.
            image->gameObject()->SetActive(false);
            continue;
        }
        FileDataRef& entry = datas[static_cast<std::size_t>(i)];
        image->SetSprite(entry->thumbnail ? ThumbnailSprite(entry->thumbnail) : defSprite);
        if (slot.tap)
            slot.tap->SetTapEvent([this, i, life = LifeToken()] {
                if (!life.expired()) TapEvent(i);
            });
        // Replaces any earlier callback, so an entry reports to the row that took it last.
        entry->Refresh = [this, life = LifeToken()](VadevFramework::FileData& data) {
            if (!life.expired()) RefreshUI(data);
        };
        // Brings back a slot that an earlier, shorter fill had hidden.
        image->gameObject()->SetActive(true);
    }
}

void ThumbnailListItem::RefreshUI(VadevFramework::FileData& data) {
    // Compares addresses, not contents: another entry for the same photo does not match.
    auto found =
        std::find_if(datas.begin(), datas.end(), [&data](const FileDataRef& entry) { return entry.get() == &data; });
    if (found == datas.end()) return;  // the row shows other entries now
    const auto i = static_cast<std::size_t>(found - datas.begin());
    // Entries past the last slot stay in datas but have no image to update.
    if (i >= m_Slots.size() || !m_Slots[i].image) return;
    m_Slots[i].image->SetSprite(ThumbnailSprite(data.thumbnail));
}

void ThumbnailListItem::TapEvent(int index) {
    if (index < 0 || index >= static_cast<int>(datas.size())) return;
    // Set before the views are quit, so that the list keeps its rows when it is next shown.
    if (auto refresh = MediaRefreshModel()) refresh->SetKeepLoadFlag(true);
    // Passes the entry's number over all days, not its position in this row.
    if (auto photo = VadevFramework::Container::Resolve<IPhotoModel>())
        photo->SetIndex(datas[static_cast<std::size_t>(index)]->index);
    VadevFramework::UIManager::Instance().QuitAll(VadevFramework::QuitOptions::None);
    VadevFramework::UIManager::Instance().Enter(static_cast<int>(ViewId::PhotoView),
                                                VadevFramework::EnterOptions::PushStack);
}

bool ThumbnailListItem::SlotShown(int slot) const {
    // The range test comes first so that m_Slots is not read out of bounds; a slot without an
    // image counts as not shown.
    return slot >= 0 && slot < SlotCount() && m_Slots[static_cast<std::size_t>(slot)].image &&
           m_Slots[static_cast<std::size_t>(slot)].image->gameObject()->activeSelf();
}

const Engine::Sprite* ThumbnailListItem::SlotPicture(int slot) const {
    if (slot < 0 || slot >= SlotCount() || !m_Slots[static_cast<std::size_t>(slot)].image) return nullptr;
    return m_Slots[static_cast<std::size_t>(slot)].image->sprite().get();
}

}  // namespace Nimbo
