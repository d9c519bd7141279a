#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browser/web/IWebBrowserModel.h"

namespace Nimbo {

// The open web windows, at most three made through CreateNewWebModel, in
// order of use: the last entry is the current window. Main thread only.
class IWebBrowserListModel {
public:
    using ModelList = std::vector<std::shared_ptr<IWebBrowserModel>>;

    virtual ~IWebBrowserListModel() = default;
    virtual void SelectAsFirst(const std::shared_ptr<IWebBrowserModel>& model) = 0;
    virtual std::shared_ptr<IWebBrowserModel> PickFirst() const = 0;
    virtual ModelList& WebModelList() = 0;
    virtual void CreateNewWebModel(const std::optional<std::string>& url) = 0;
    virtual std::shared_ptr<IWebBrowserModel> QueryWebModel(const std::string& id) const = 0;
    virtual void RemoveWebModel(const std::shared_ptr<IWebBrowserModel>& model) = 0;
};

}  // namespace Nimbo
