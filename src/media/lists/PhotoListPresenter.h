#pragma once

#include <memory>
#include <string>
#include <vector>

#include "media/files/IFileManagerModel.h"
#include "media/lists/GroupRowIndex.h"
#include "media/lists/IPhotoListView.h"
#include "media/lists/MediaListLifecycle.h"
#include "media/lists/PhotoListModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The photo list's presenter: loads the catalogue's days (the camera
// folder's when the list model's isIgnore is set, else every local photo's)
// and each day's photos into the shared model (a group per day, the entries
// numbered over all groups in the catalogue's order), gives the recycling
// list a title row per day followed by rows of six entries (GroupRowIndex),
// and asks for every entry's thumbnail through its catalogue loader
// ("PhotoListTask", 128 x 128, type 0). The keep-loaded rule, the keys, the
// space mode and the page words are MediaListLifecycle's; a page is 980
// units. Main thread only.
class PhotoListPresenter : public VadevFramework::PresenterBase<IPhotoListView>, public IPhotoListPresenter {
public:
    static constexpr int kPhotosPerRow = 6;
    static constexpr float kPageStep = 980;

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void LoadImageTexture();
    VadevFramework::LoopListViewItem* OnGetImageItemByIndex(VadevFramework::LoopListView& listView, int row);

    MediaListLifecycle& Lifecycle() { return m_Lifecycle; }
    const GroupRowIndex& RowIndex() const { return m_RowIndex; }

private:
    std::shared_ptr<IFileManagerModel> m_Model;
    std::shared_ptr<IPhotoListModel> m_ListModel;
    GroupRowIndex m_RowIndex;
    std::vector<std::string> m_imagesTimestamps;
    MediaListLifecycle m_Lifecycle{kPhotoThumbnails, kPageStep};
};

}  // namespace Nimbo
