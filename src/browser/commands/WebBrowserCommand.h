#pragma once

#include <memory>
#include <string>

#include "browser/web/IWebBrowserModel.h"
#include "shell/commands/ICommand.h"

namespace Nimbo {

// Opens one address in the single web view (view 19): made with an address
// and a use (the recommend page's media cards give Cinema), it adds a
// window for the address to the list (or, with three open, takes the
// current one), gives it the use and makes it current; Execute quits every
// view, enters view 19 and asks it to open the page. Made without
// arguments (the container's command) it has no window. Main thread only.
class WebBrowserCommand : public ICommand {
public:
    WebBrowserCommand() = default;
    WebBrowserCommand(const std::string& url, UseType useType);

    void Execute() override;
    void Undo() override {}

    const std::shared_ptr<IWebBrowserModel>& Model() const { return m_Model; }

private:
    std::shared_ptr<IWebBrowserModel> m_Model;
};

}  // namespace Nimbo
