#pragma once

#include <memory>

#include "media/files/IFileManagerModel.h"
#include "media/lists/IVideoListView.h"
#include "media/lists/MediaListLifecycle.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The video list's presenter: loads the whole video catalogue into the
// shared model (one group, an entry per video in the catalogue's order),
// gives the recycling list a row of four entries per index and asks for
// every entry's thumbnail through its catalogue loader ("VideoListTask",
// 400 x 226, type 1). The keep-loaded rule, the keys, the space mode and
// the page words are MediaListLifecycle's; a page is 931.5 units. Main
// thread only.
class VideoListPresenter : public VadevFramework::PresenterBase<IVideoListView>, public IVideoListPresenter {
public:
    static constexpr int kVideosPerRow = 4;
    static constexpr float kPageStep = 931.5f;

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void LoadVideoTexture();
    VadevFramework::LoopListViewItem* OnGetVideoItemByIndex(VadevFramework::LoopListView& listView, int row);

    MediaListLifecycle& Lifecycle() { return m_Lifecycle; }

private:
    std::shared_ptr<IFileManagerModel> m_Model;
    MediaListLifecycle m_Lifecycle{kVideoThumbnails, kPageStep};
};

}  // namespace Nimbo
