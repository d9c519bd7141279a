/*
 * Finds the video list's parts in its template by path and switches between the title and the
 * empty message. OnCreate fills the references that FolderIsNull and the getters use; the
 * animation overrides add the media lists' shared motion to what the base view does.
 */
#include "media/lists/VideoListView.h"

#include "framework/tables/TDLanguage.h"
#include "media/lists/MediaListAnim.h"

namespace Nimbo {
namespace {

constexpr const char* kVideoListPath = "PnlMain/WindowsRoot/VideoPanel/ListContainer";
constexpr const char* kVideoContentPath = "PnlMain/WindowsRoot/VideoPanel/ListContainer/Viewport/Content";
constexpr const char* kVideoSwipePath = "PnlMain/WindowsRoot/VideoPanel/ListContainer/Viewport";
constexpr const char* kVideoTitlePath = "PnlMain/WindowsRoot/VideoPanel/Text";
constexpr const char* kVideoNullPath = "PnlMain/WindowsRoot/VideoPanel/IsNull";
constexpr const char* kVideoNullTextPath = "PnlMain/WindowsRoot/VideoPanel/IsNull/Text";

// Hides by alpha alone, so the node stays active; a null group is skipped.
void ShowGroup(Engine::CanvasGroup* group, bool shown) {
    if (group) group->SetAlpha(shown ? 1.0f : 0.0f);
}

}  // namespace

const std::vector<std::string>& VideoListView::TemplatePaths() {
    // Built on the first call and then kept, so the returned reference stays valid.
    static const std::vector<std::string> paths{kVideoListPath,  kVideoContentPath, kVideoSwipePath,
                                                kVideoTitlePath, kVideoNullPath,    kVideoNullTextPath};
    return paths;
}

void VideoListView::OnCreate() {
    m_List = FindPart<VadevFramework::LoopListView>(kVideoListPath);
    m_Content = FindPart<Engine::RectTransform>(kVideoContentPath);
    m_Swipe = FindPart<VadevFramework::SwipeList>(kVideoSwipePath);
    m_TitleCG = FindPart<Engine::CanvasGroup>(kVideoTitlePath);
    m_NullCG = FindPart<Engine::CanvasGroup>(kVideoNullPath);
    // The title node is looked up a second time for its Text; the CanvasGroup found above only
    // sets its alpha.
    if (auto title = FindPart<Engine::Text>(kVideoTitlePath))
        title->SetText(VadevFramework::TDLanguageTable::Get("VideoList"));
    if (auto empty = FindPart<Engine::Text>(kVideoNullTextPath))
        empty->SetText(VadevFramework::TDLanguageTable::Get("NullVideo"));
}

void VideoListView::FolderIsNull(bool isNull) {
    ShowGroup(m_NullCG.Get(), isNull);
    ShowGroup(m_TitleCG.Get(), !isNull);
}

void VideoListView::ShowEnterAnim() {
    // The base call comes first: the sequence is dereferenced right after it and must exist by
    // then.
    AnimViewBase::ShowEnterAnim();
    AppendMediaListShow(*m_ViewSequence, RootCanvas(), Root());
}

void VideoListView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    AppendMediaListHide(*m_ViewSequence, RootCanvas(), Root());
}

void VideoListView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    ResetMediaListAnim(RootCanvas(), Root());
}

}  // namespace Nimbo
