/*
 * Shows one subtitle file as a row and keeps its mark in step with the model. Render stores the
 * path and the model; the message handler later compares the two.
 */
#include "media/video/SubTitleItemRender.h"

#include <filesystem>

#include "engine/core/ComponentTypes.h"
#include "framework/core/Container.h"
#include "framework/events/ids/ViewEventID.h"

namespace Nimbo {

using VadevFramework::ViewEventID;

void SubTitleItemRender::RegistComponentType() {
    Engine::ComponentTypes::Register<SubTitleItemRender>("SubTitleItemRender");
}

void SubTitleItemRender::Awake() {
    m_Listeners.Register(ViewEventID::OnSelectSubTitle,
                         VadevFramework::OnEvent::Bind<&SubTitleItemRender::OnSelectSubTitle>(this));
}

void SubTitleItemRender::OnDestroy() { m_Listeners.UnRegisterAll(); }

void SubTitleItemRender::Render(const std::string& path) {
    m_Path = path;
    SetLabel(std::filesystem::path(path).filename().string());
    m_Model = VadevFramework::Container::Resolve<IVideoPlayerModel>();
}

// Unlike the audio row, a tap on the chosen row sends its index again.
void SubTitleItemRender::OnTapRow() {
    SetChosen(true);
    VadevFramework::EventSystemManager::Instance().Send(ViewEventID::OnSelectSubTitle, {Index()});
}

void SubTitleItemRender::OnSelectSubTitle(int, const Engine::ObjectArray& param) {
    // Messages with an index come from taps and are skipped, as is every message before Render has
    // set the model.
    if (!param.empty() || !m_Model) return;
    // The full path is compared, so files of the same name in different folders stay distinct.
    const bool chosen = m_Path == m_Model->SelectedSubTitle();
    SetNormalSprite(chosen);
    ShowSprite(chosen || m_Hover ? 0 : 1);
}

}  // namespace Nimbo
