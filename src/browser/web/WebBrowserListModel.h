#pragma once

#include "browser/web/IWebBrowserListModel.h"

namespace Nimbo {

// The process's one list of web windows. Every change of the current
// window (a window added, selected, or removed with others left) is sent
// as ChangeCurWebModel with the current window's model. New windows are
// resolved from the container, each with a random GUID as its ID. Main
// thread only.
class WebBrowserListModel : public IWebBrowserListModel {
public:
    static constexpr std::size_t kMaxWindows = 3;

    void SelectAsFirst(const std::shared_ptr<IWebBrowserModel>& model) override;
    std::shared_ptr<IWebBrowserModel> PickFirst() const override;
    ModelList& WebModelList() override { return m_WebBrowserListModelList; }
    void CreateNewWebModel(const std::optional<std::string>& url) override;
    std::shared_ptr<IWebBrowserModel> QueryWebModel(const std::string& id) const override;
    void RemoveWebModel(const std::shared_ptr<IWebBrowserModel>& model) override;

    // A new random GUID in its 36-character text form, lower-case hexadecimal.
    static std::string NewGuid();

private:
    void SendCurrent() const;

    ModelList m_WebBrowserListModelList;
};

}  // namespace Nimbo
