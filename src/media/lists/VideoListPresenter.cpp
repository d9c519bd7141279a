/*
 * Fills the shared file model with the video catalogue and feeds it to a recycling list, four
 * videos to a row. Creation hooks up the row callback, showing hands LoadVideoTexture to the
 * lifecycle, and loading rebuilds the model, sets the row count and queues the thumbnail requests.
 * Rows are cut from the model's first group on demand, so a position in that group ties entry, row
 * and request together.
 */
#include "media/lists/VideoListPresenter.h"

#include <exception>

#include "framework/core/Container.h"
#include "framework/util/UniError.h"
#include "media/catalogue/CatalogueRecords.h"
#include "media/lists/VideoThumbnailListItem.h"

namespace Nimbo {

void VideoListPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    m_Model = VadevFramework::Container::Resolve<IFileManagerModel>();
    m_Lifecycle.OnCreate();
    if (VadevFramework::LoopListView* list = m_View->VideoLoopListView())
        list->InitListView(0, [this](VadevFramework::LoopListView& listView, int row) {
            return OnGetVideoItemByIndex(listView, row);
        });
}

void VideoListPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_Lifecycle.OnShow(m_View->SwipeList(), [this] {
        // Back to the top before the reload, so the new rows are not met at the old scroll
        // position.
        if (VadevFramework::LoopListView* list = m_View->VideoLoopListView()) list->MovePanelToItemIndex(0);
        LoadVideoTexture();
    });
}

void VideoListPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Lifecycle.OnHide();
}

void VideoListPresenter::OnDestroy() {
    m_Lifecycle.OnDestroy();
    PresenterBase::OnDestroy();
}

void VideoListPresenter::LoadVideoTexture() {
    if (!m_Model) return;
    m_Model->SetFileDataList({});
    m_Model->SetFileDataListByDate({});
    CatalogueLoader& loader = m_Lifecycle.Loader();
    loader.BeginLoad();
    Platform::JavaString answer = loader.Query("getAllVideosList");
    // One empty group must exist before the loop below, which takes front() unchecked.
    m_Model->FileDataListByDate().emplace_back();
    std::vector<Video> videos = ReadVideos(answer, "getAllVideosList");
    const int count = static_cast<int>(videos.size());
    m_View->FolderIsNull(count <= 0);
    VadevFramework::LoopListView* list = m_View->VideoLoopListView();
    // Rounds up to whole rows: 9 videos give (9 + 3) / 4 = 3 rows, 8 give 2 and none gives 0. The
    // entries follow later, so a row built at this moment gets no data until RefreshAllShownItem.
    if (list) list->SetListItemCount((count + kVideosPerRow - 1) / kVideosPerRow, true);
    loader.ClearQueue();
    for (int i = 0; i < count; ++i) {
        Video& video = videos[static_cast<std::size_t>(i)];
        auto entry = std::make_shared<VadevFramework::FileData>(video.path.value_or(""),
                                                                VadevFramework::FileType::Movie, nullptr);
        // The position in FileDataList: a tapped row passes it to the player, and the thumbnail
        // request below carries the same number.
        entry->index = i;
        entry->video = std::make_shared<Video>(video);
        // Both lists hold the same entry object, so a change made through one is seen through the
        // other.
        m_Model->FileDataList().push_back(entry);
        m_Model->FileDataListByDate().front().push_back(entry);
        if (list) list->RefreshAllShownItem();
        loader.AddRequest(video.uri.value_or(""), i);
    }
}

VadevFramework::LoopListViewItem* VideoListPresenter::OnGetVideoItemByIndex(VadevFramework::LoopListView& listView,
                                                                            int row) {
    if (row < 0 || !m_Model) return nullptr;
    try {
        VadevFramework::LoopListViewItem* item = listView.NewListViewItem("VideoList");
        if (!item) return nullptr;
        auto* videos = item->gameObject()->GetComponent<VideoThumbnailListItem>();
        // An item without the component gets one and finds its slots here; a recycled item keeps
        // what Init found.
        if (!videos) {
            videos = item->gameObject()->AddComponent<VideoThumbnailListItem>();
            videos->Init();
        }
        std::vector<FileDataRef> datas;
        const auto& groups = m_Model->FileDataListByDate();
        // Row 2 starts at 8; with 10 videos the end is min(10, 12) = 10, so the row gets two
        // entries. A row past the group gets an empty list, which hides its slots.
        const std::size_t first = static_cast<std::size_t>(row) * kVideosPerRow;
        if (!groups.empty() && first < groups.front().size()) {
            const auto& group = groups.front();
            const std::size_t end = std::min(group.size(), first + kVideosPerRow);
            datas.assign(group.begin() + static_cast<std::ptrdiff_t>(first),
                         group.begin() + static_cast<std::ptrdiff_t>(end));
        }
        videos->SetItemData(std::move(datas));
        return item;
    } catch (const std::exception& error) {
        VadevFramework::UniError::Log("VideoListPresenter", "OnGetVideoItemByIndex", error.what());
        return nullptr;
    }
}

}  // namespace Nimbo
