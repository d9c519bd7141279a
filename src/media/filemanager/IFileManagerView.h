#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "media/files/IFileManagerModel.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The file manager (view 17) as its presenter sees it.
class IFileManagerView : public virtual VadevFramework::IView {
public:
    using SlotAction = std::function<void(const std::string& path)>;

    virtual Engine::CanvasGroup* InitPanel() const = 0;
    virtual Engine::CanvasGroup* DirectoryPanel() const = 0;
    virtual VadevFramework::UIOnHoverTap* ImageBtn() const = 0;
    virtual VadevFramework::UIOnHoverTap* VideoBtn() const = 0;
    virtual VadevFramework::UIOnHoverTap* DirectoryBtn() const = 0;
    virtual VadevFramework::SwipeList* SwipeList() const = 0;
    virtual void SetDataProvider(std::vector<FileDataRef> entries) = 0;
    virtual const std::vector<FileDataRef>& GetDataProvider() const = 0;
    // Gives the list as many rows as the data provider holds and redraws them.
    virtual void RefreshDataProvider() = 0;
    virtual void SetItemPosition(glm::vec2 position) = 0;
    virtual glm::vec2 GetListAncPositon() const = 0;
    // Slot index's text, and a tap on it calls action with path (none when the path is empty).
    virtual void SetTextToIndex(int index, const std::string& text, const std::string& path, SlotAction action) = 0;
    virtual void SetPathArrow(int count) = 0;
    virtual void SetActiveNullFolderImg(bool active) = 0;
    // The delete button from the view's pool "DeleteBtn" (at most one), null when it is out.
    virtual Engine::GameObject* TakeDeleteBtn() = 0;
    virtual void ReturnDeleteBtn(Engine::GameObject* button) = 0;
};

class IFileManagerPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
