/*
 * Draws one row of up to as many videos as the row node has children, and opens the player on a
 * tap. Init collects the slots once, SetItemData then binds entries to them, and each bound entry
 * gets a Refresh callback that leads back to RefreshUI when its thumbnail changes. The row's
 * current entries decide everything: late callbacks and taps are checked against them before they
 * act.
 */
#include "media/lists/VideoThumbnailListItem.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "media/catalogue/CatalogueLoader.h"
#include "media/lists/ThumbnailSprite.h"
#include "media/settings/IVideoPlayerModel.h"
#include "shell/device/TimeLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/util/IRefreshModel.h"
#include "shell/util/LanguageEnum.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

// Video.time as a signed 32-bit number of seconds; 0 when it does not read as one.
int VideoSeconds(const std::optional<std::string>& time) {
    int seconds = 0;
    if (!time) return 0;
    const char* end = time->data() + time->size();
    // The whole text must be one number in range: "95" gives 95, while "95s", "12.5", an empty
    // text and "3000000000" (above 2147483647) all give 0.
    auto [stop, error] = std::from_chars(time->data(), end, seconds);
    return error == std::errc() && stop == end ? seconds : 0;
}

}  // namespace

void VideoThumbnailListItem::Init() {
    m_Slots.clear();
    Engine::Transform* row = transform();
    for (int i = 0; i < row->childCount(); ++i) {
        Engine::Transform* child = row->GetChild(i);
        Slot slot;
        slot.node = Engine::Ref<Engine::GameObject>(child->gameObject());
        // A child without one of these nodes still becomes a slot; its references stay empty and
        // are tested before each use.
        if (Engine::Transform* bg = child->Find("BG")) {
            slot.image = Engine::Ref<Engine::Image>(bg->gameObject()->GetComponent<Engine::Image>());
            slot.tap = Engine::Ref<VadevFramework::UIOnHoverTap>(
                bg->gameObject()->GetComponent<VadevFramework::UIOnHoverTap>());
        }
        if (Engine::Transform* name = child->Find("NameText"))
            slot.name = Engine::Ref<Engine::Text>(name->gameObject()->GetComponent<Engine::Text>());
        if (Engine::Transform* date = child->Find("DateText"))
            slot.date = Engine::Ref<Engine::Text>(date->gameObject()->GetComponent<Engine::Text>());
        m_Slots.push_back(slot);
    }
    // Must be read before RefreshUI puts a thumbnail into the first slot, or that picture would
    // become the placeholder.
    if (!m_Slots.empty() && m_Slots[0].image) defSprite = m_Slots[0].image->sprite();
}

void VideoThumbnailListItem::SetItemData(std::vector<FileDataRef> newDatas) {
    // Replaced before the loop, since RefreshUI looks the entry up in this list. Entries must not
    // be null; those beyond the slot count are not drawn.
    datas = std::move(newDatas);
    for (int i = 0; i < SlotCount(); ++i) {
        Slot& slot = m_Slots[static_cast<std::size_t>(i)];
        if (i < static_cast<int>(datas.size())) {
            RefreshUI(*datas[static_cast<std::size_t>(i)]);
            // The tap keeps the slot number, not the entry, so it opens whatever the slot shows
            // when tapped. The life token stops a call after the row is gone.
            if (slot.tap)
                slot.tap->SetTapEvent([this, i, life = LifeToken()] {
                    if (!life.expired()) TapEvent(i);
                });
            // An entry that moves to another row has this callback overwritten there. One that is
            // merely scrolled away still calls this row, where RefreshUI finds it no longer listed
            // and returns.
            datas[static_cast<std::size_t>(i)]->Refresh = [this, life = LifeToken()](VadevFramework::FileData& data) {
                if (!life.expired()) RefreshUI(data);
            };
            if (slot.node) slot.node->SetActive(true);
        } else {
            if (slot.name) slot.name->SetText("");
            if (slot.date) slot.date->SetText("");
            if (slot.node) slot.node->SetActive(false);
        }
    }
}

void VideoThumbnailListItem::RefreshUI(VadevFramework::FileData& data) {
    // Matched by address, so two entries for the same video are still told apart.
    auto found =
        std::find_if(datas.begin(), datas.end(), [&data](const FileDataRef& entry) { return entry.get() == &data; });
    if (found == datas.end()) return;  // the row shows other entries now
    const auto i = static_cast<std::size_t>(found - datas.begin());
    if (i >= m_Slots.size()) return;
    Slot& slot = m_Slots[i];
    // Without a thumbnail the placeholder is set again, or a recycled slot would keep the former
    // video's picture.
    if (slot.image) slot.image->SetSprite(data.thumbnail ? ThumbnailSprite(data.thumbnail) : defSprite);
    const VadevFramework::Video* video = data.video.get();
    if (slot.name) slot.name->SetText(video && video->name ? *video->name : std::string());
    // No video or no time counts as 0 seconds, so the date text is still written.
    const int seconds = VideoSeconds(video ? video->time : std::nullopt);
    if (slot.date)
        slot.date->SetText(LanguageEnum::Value() == 1 ? TimeLogic::GetDate(seconds, "MMM dd,yyyy")
                                                      : TimeLogic::GetDate(seconds));
}

void VideoThumbnailListItem::TapEvent(int index) {
    if (index < 0 || index >= static_cast<int>(datas.size())) return;
    // Set before the views change, so the flag is in place when the list is left.
    if (auto refresh = MediaRefreshModel()) refresh->SetKeepLoadFlag(true);
    if (auto player = VadevFramework::Container::Resolve<IVideoPlayerModel>())
        player->SetIndex(datas[static_cast<std::size_t>(index)]->index);
    VadevFramework::UIManager::Instance().QuitAll(VadevFramework::QuitOptions::None);
    VadevFramework::UIManager::Instance().Enter(static_cast<int>(ViewId::VideoPlayerView),
                                                VadevFramework::EnterOptions::PushStack);
}

bool VideoThumbnailListItem::SlotShown(int slot) const {
    return slot >= 0 && slot < SlotCount() && m_Slots[static_cast<std::size_t>(slot)].node &&
           m_Slots[static_cast<std::size_t>(slot)].node->activeSelf();
}

const Engine::Sprite* VideoThumbnailListItem::SlotPicture(int slot) const {
    if (slot < 0 || slot >= SlotCount() || !m_Slots[static_cast<std::size_t>(slot)].image) return nullptr;
    // The pointer is borrowed from the image and is the placeholder's while no thumbnail is set.
    return m_Slots[static_cast<std::size_t>(slot)].image->sprite().get();
}

std::string VideoThumbnailListItem::SlotName(int slot) const {
    if (slot < 0 || slot >= SlotCount() || !m_Slots[static_cast<std::size_t>(slot)].name) return {};
    return m_Slots[static_cast<std::size_t>(slot)].name->text();
}

std::string VideoThumbnailListItem::SlotDate(int slot) const {
    if (slot < 0 || slot >= SlotCount() || !m_Slots[static_cast<std::size_t>(slot)].date) return {};
    return m_Slots[static_cast<std::size_t>(slot)].date->text();
}

}  // namespace Nimbo
