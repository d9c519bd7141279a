/*
 * Pointer enter and exit decide whether this node listens to the shared touch controller, so a tap
 * reaches it only while it is hovered. The selection flag outlives the hover and decides which
 * child group shows once the pointer leaves. A tap only ever selects; clearing the flag takes a
 * call to OnSelected(false) from outside.
 */
#include "media/video/VideoPlayerViewSettingNode.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "ui/input/TouchEventController.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using SettingNodeTap = Engine::Delegate<void()>;

Engine::CanvasGroup* ChildGroup(Engine::Transform* parent, const char* name) {
    Engine::Transform* child = parent ? parent->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<Engine::CanvasGroup>() : nullptr;
}

}  // namespace

void VideoPlayerViewSettingNode::RegistComponentType() {
    Engine::ComponentTypes::Register<VideoPlayerViewSettingNode>("VideoPlayerViewSettingNode");
}

void VideoPlayerViewSettingNode::Awake() {
    m_Selectable = Engine::Ref<Engine::Selectable>(gameObject()->GetComponent<Engine::Selectable>());
    m_SelectGroup = Engine::Ref<Engine::CanvasGroup>(ChildGroup(transform(), "Highlight"));
    m_NormalGroup = Engine::Ref<Engine::CanvasGroup>(ChildGroup(transform(), "Normal"));
    // A selection made before the groups were found is only stored in the flag; this call makes it
    // visible.
    ShowHighlight(m_IsSelect);
}

void VideoPlayerViewSettingNode::Subscribe(bool subscribe) {
    auto& touch = VadevFramework::TouchEventController::Instance();
    const auto tap = SettingNodeTap::Bind<&VideoPlayerViewSettingNode::OnTap>(this);
    // Removing first keeps a repeated enter from registering the tap twice, which would run the
    // action twice.
    touch.OnSimpleTap.RemoveListener(tap);
    if (subscribe) touch.OnSimpleTap.AddListener(tap);
}

void VideoPlayerViewSettingNode::ShowHighlight(bool highlight) {
    if (auto* select = m_SelectGroup.Get()) VadevFramework::CanvasGroupExtends::SetActive(select, highlight);
    if (auto* normal = m_NormalGroup.Get()) VadevFramework::CanvasGroupExtends::SetActive(normal, !highlight);
}

void VideoPlayerViewSettingNode::OnPointerEnter(Engine::PointerEventData&) {
    Subscribe(true);
    ShowHighlight(true);
}

void VideoPlayerViewSettingNode::OnPointerExit(Engine::PointerEventData&) {
    Subscribe(false);
    if (!m_IsSelect) ShowHighlight(false);
}

void VideoPlayerViewSettingNode::OnDisable() { Subscribe(false); }

void VideoPlayerViewSettingNode::OnTap() {
    Engine::Selectable* selectable = m_Selectable.Get();
    if (selectable && !selectable->interactable()) return;
    // The action runs before the flag changes, so IsSelect() still gives the old state inside it.
    // Tapping a selected node runs it again.
    if (m_TapEvent) m_TapEvent();
    OnSelected(true);
}

void VideoPlayerViewSettingNode::OnSelected(bool select) {
    // Returning early keeps the hover highlight when an unselected node under the pointer is
    // deselected again.
    if (select == m_IsSelect) return;
    m_IsSelect = select;
    ShowHighlight(select);
}

}  // namespace Nimbo
