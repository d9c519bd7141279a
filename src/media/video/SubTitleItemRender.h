#pragma once

#include <memory>
#include <string>

#include "framework/events/EventRegisterHelper.h"
#include "media/settings/IVideoPlayerModel.h"
#include "media/video/VideoPlayerListRow.h"

namespace Nimbo {

// A row of the player's subtitle list: one subtitle file, labelled with
// its name and extension. A tap shows it chosen and sends OnSelectSubTitle
// with its index; OnSelectSubTitle without parameters (the choice has
// changed) redraws it against the model's SelectedSubTitle. It listens from
// its creation to its destruction. Main thread only.
class SubTitleItemRender : public VideoPlayerListRow {
public:
    static void RegistComponentType();

    void Render(const std::string& path);
    const std::string& Path() const { return m_Path; }
    void OnSelectSubTitle(int key, const Engine::ObjectArray& param);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTapRow() override;

private:
    std::string m_Path;
    std::shared_ptr<IVideoPlayerModel> m_Model;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
