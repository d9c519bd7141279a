#pragma once

#include <memory>
#include <string>

#include "browser/web/IWebBrowserModel.h"
#include "shell/commands/ICommand.h"

namespace Nimbo {

// Opens the browser screen (view 46) on a window for one address: made
// with the address, it adds a window for it to the list (with three open it
// keeps the current one); Execute quits every view, enters the browser
// screen and asks the window's frame to open its page. Quitting the views
// ends a browser screen that was shown, and that empties the list, so a
// window that went with it is made again for the address before the screen
// is entered. Made without an address it has no window. Main thread only.
class BrowserCommand : public ICommand {
public:
    BrowserCommand() = default;
    explicit BrowserCommand(const std::string& url);

    void Execute() override;
    void Undo() override {}

    const std::shared_ptr<IWebBrowserModel>& Model() const { return m_Model; }

private:
    std::string m_Url;
    std::shared_ptr<IWebBrowserModel> m_Model;
};

}  // namespace Nimbo
