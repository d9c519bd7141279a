/*
 * Turns the catalogue's answers into the rows of the photo list. LoadImageTexture queries the
 * days, fills the row index and the file model, and queues a thumbnail request per photo. The list
 * widget then calls OnGetImageItemByIndex for a row, which takes the group and child from the row
 * index, the title from m_imagesTimestamps and the entries from the model. A group number must
 * mean the same day in all three, so they are filled in the same order.
 */
#include "media/lists/PhotoListPresenter.h"

#include <exception>

#include "framework/core/Container.h"
#include "framework/util/UniError.h"
#include "media/catalogue/CatalogueRecords.h"
#include "media/lists/DateTitleItem.h"
#include "media/lists/ThumbnailListItem.h"

namespace Nimbo {
namespace {

// The row component T of a list row, added (and set up) on its first use.
template <class T>
T* RowOf(VadevFramework::LoopListViewItem* item) {
    // A reused item already has its component, so Init runs once per item. Running it again on a
    // photo row could take a loaded thumbnail for the placeholder.
    auto* row = item->gameObject()->GetComponent<T>();
    if (!row) {
        row = item->gameObject()->AddComponent<T>();
        row->Init();
    }
    return row;
}

}  // namespace

void PhotoListPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    m_Model = VadevFramework::Container::Resolve<IFileManagerModel>();
    m_ListModel = VadevFramework::Container::Resolve<IPhotoListModel>();
    m_Lifecycle.OnCreate();
    // The list starts with no rows; LoadImageTexture raises the count as the days are read.
    if (VadevFramework::LoopListView* list = m_View->ImageLoopListView())
        list->InitListView(0, [this](VadevFramework::LoopListView& listView, int row) {
            return OnGetImageItemByIndex(listView, row);
        });
}

void PhotoListPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    // The lambda runs just when the lifecycle decides to reload; otherwise the rows and the scroll
    // position stay as they were.
    m_Lifecycle.OnShow(m_View->SwipeList(), [this] {
        // LoadImageTexture appends its groups, so old ones left here would shift the numbering.
        m_RowIndex.Clear();
        if (VadevFramework::LoopListView* list = m_View->ImageLoopListView()) list->MovePanelToItemIndex(0);
        LoadImageTexture();
    });
}

void PhotoListPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Lifecycle.OnHide();
}

void PhotoListPresenter::OnDestroy() {
    m_Lifecycle.OnDestroy();
    PresenterBase::OnDestroy();
}

void PhotoListPresenter::LoadImageTexture() {
    if (!m_Model) return;
    m_Model->SetFileDataList({});
    m_Model->SetFileDataListByDate({});
    CatalogueLoader& loader = m_Lifecycle.Loader();
    loader.BeginLoad();
    // Without a list model the camera folder is used, which matches the value PhotoListModel
    // starts with.
    const bool cameraOnly = !m_ListModel || m_ListModel->isIgnore();
    const char* datesCall = cameraOnly ? "getDCIMPhotosDateList" : "getPhotosDateList";
    const char* dayCall = cameraOnly ? "getDCIMPhotosListAtDate" : "getLocalPhotosListAtDate";
    m_imagesTimestamps = ReadDates(loader.Query(datesCall), datesCall);
    m_View->FolderIsNull(m_imagesTimestamps.empty());
    VadevFramework::LoopListView* list = m_View->ImageLoopListView();
    std::vector<std::vector<Photo>> days;
    // Counts the title rows of all days up front, and the loop adds the photo rows. Two days of 7
    // and 6 photos give 2, then 4, then 5. Rows whose day is not read yet are unknown to
    // m_RowIndex and get no item.
    int rowCount = static_cast<int>(m_imagesTimestamps.size());
    for (const std::string& date : m_imagesTimestamps) {
        // The day's group is added, still empty, before the list count is raised, because the list
        // may ask for this day's rows from then on.
        m_Model->FileDataListByDate().emplace_back();
        days.push_back(ReadPhotos(loader.Query(dayCall, date), dayCall));
        // Rounds up: 7 photos need (7 + 5) / 6 = 2 rows, and a day without photos needs 0.
        const int rows = (static_cast<int>(days.back().size()) + kPhotosPerRow - 1) / kPhotosPerRow;
        m_RowIndex.AddGroup(rows);
        rowCount += rows;
        if (list) list->SetListItemCount(rowCount, true);
    }
    loader.ClearQueue();
    int index = 0;
    // The second pass fills the entries once the rows are counted. The index runs on across days:
    // after a first day of 7 photos, the second day starts at 7.
    for (std::size_t g = 0; g < days.size(); ++g) {
        for (Photo& photo : days[g]) {
            auto entry = std::make_shared<VadevFramework::FileData>(photo.filePath.value_or(""),
                                                                    VadevFramework::FileType::Image, nullptr);
            entry->index = index;
            // A copy, so that the entry does not depend on days, which ends with this function.
            entry->photo = std::make_shared<Photo>(photo);
            m_Model->FileDataList().push_back(entry);
            m_Model->FileDataListByDate()[g].push_back(entry);
            if (list) list->RefreshAllShownItem();
            // The request carries the same number as the entry's index, which links the two.
            loader.AddRequest(photo.uri.value_or(""), index);
            ++index;
        }
    }
}

VadevFramework::LoopListViewItem* PhotoListPresenter::OnGetImageItemByIndex(VadevFramework::LoopListView& listView,
                                                                            int row) {
    if (!m_Model) return nullptr;
    const auto found = m_RowIndex.QueryRow(row);
    if (!found) return nullptr;
    // The at() calls throw if a group has no matching title or entry list; the catch below logs
    // that and gives the list a null item instead of letting the exception through.
    try {
        const int g = found->group;
        if (found->child < 0) {
            VadevFramework::LoopListViewItem* item = listView.NewListViewItem("DateTitle");
            if (!item) return nullptr;
            RowOf<DateTitleItem>(item)->SetItemData(g, m_imagesTimestamps.at(static_cast<std::size_t>(g)), true);
            return item;
        }
        VadevFramework::LoopListViewItem* item = listView.NewListViewItem("ImageList");
        if (!item) return nullptr;
        const auto& group = m_Model->FileDataListByDate().at(static_cast<std::size_t>(g));
        // Child 1 starts at entry 6; for a day of 7 photos the end is min(7, 12) = 7, so the row
        // gets one entry.
        const std::size_t first = static_cast<std::size_t>(found->child) * kPhotosPerRow;
        std::vector<FileDataRef> datas;
        // While the days are still being queried the group is empty, and the row is set up with no
        // entries.
        if (first < group.size())
            datas.assign(group.begin() + static_cast<std::ptrdiff_t>(first),
                         group.begin() + static_cast<std::ptrdiff_t>(std::min(group.size(), first + kPhotosPerRow)));
        RowOf<ThumbnailListItem>(item)->SetItemData(std::move(datas));
        return item;
    } catch (const std::exception& error) {
        VadevFramework::UniError::Log("PhotoListPresenter", "OnGetImageItemByIndex", error.what());
        return nullptr;
    }
}

}  // namespace Nimbo
