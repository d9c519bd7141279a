/*
 * Finds the parts of the photo list's template by path and offers them to the presenter. OnCreate
 * does the lookups once and keeps references, which the getters and FolderIsNull read later. The
 * animation overrides run the base class first and then apply the fade and scale shared by the
 * media lists.
 */
#include "media/lists/PhotoListView.h"

#include "engine/canvas/Text.h"
#include "framework/tables/TDLanguage.h"
#include "media/lists/MediaListAnim.h"

namespace Nimbo {
namespace {

// The content and swipe paths lie below this node, so moving it in the template means changing all
// three.
constexpr const char* kPhotoListPath = "PnlMain/WindowsRoot/ImagePanel/ListContainer";
constexpr const char* kPhotoContentPath = "PnlMain/WindowsRoot/ImagePanel/ListContainer/Viewport/Content";
constexpr const char* kPhotoSwipePath = "PnlMain/WindowsRoot/ImagePanel/ListContainer/Viewport";
constexpr const char* kPhotoNullPath = "PnlMain/WindowsRoot/ImagePanel/IsNull";
constexpr const char* kPhotoNullTextPath = "PnlMain/WindowsRoot/ImagePanel/IsNull/Text";

}  // namespace

// Holds the same paths that OnCreate looks up, so the two should change together. The list is
// built on the first call and stays valid after it.
const std::vector<std::string>& PhotoListView::TemplatePaths() {
    static const std::vector<std::string> paths{kPhotoListPath, kPhotoContentPath, kPhotoSwipePath, kPhotoNullPath,
                                                kPhotoNullTextPath};
    return paths;
}

void PhotoListView::OnCreate() {
    m_List = FindPart<VadevFramework::LoopListView>(kPhotoListPath);
    m_Content = FindPart<Engine::RectTransform>(kPhotoContentPath);
    m_Swipe = FindPart<VadevFramework::SwipeList>(kPhotoSwipePath);
    m_NullCG = FindPart<Engine::CanvasGroup>(kPhotoNullPath);
    // Written once at creation; FolderIsNull later changes just the alpha of the group around it.
    if (auto empty = FindPart<Engine::Text>(kPhotoNullTextPath))
        empty->SetText(VadevFramework::TDLanguageTable::Get("NullImage"));
}

void PhotoListView::FolderIsNull(bool isNull) {
    if (Engine::CanvasGroup* group = m_NullCG.Get()) group->SetAlpha(isNull ? 1.0f : 0.0f);
}

void PhotoListView::ShowEnterAnim() {
    // The base call comes first because m_ViewSequence is dereferenced right after it and must
    // exist by then.
    AnimViewBase::ShowEnterAnim();
    AppendMediaListShow(*m_ViewSequence, RootCanvas(), Root());
}

void PhotoListView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    AppendMediaListHide(*m_ViewSequence, RootCanvas(), Root());
}

void PhotoListView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    ResetMediaListAnim(RootCanvas(), Root());
}

}  // namespace Nimbo
