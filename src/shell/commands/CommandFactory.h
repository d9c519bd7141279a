#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/commands/ICommand.h"
#include "shell/commands/UseType.h"

namespace Nimbo {

// Builds the feature commands that carry a parameter, by the type string
// that cloud cards, table rows and web favourites carry:
//
//   "WebBrowser"       (url, use type)  a web window for the address
//   "Browser"          (url)            the browser on the address; the use type is not passed on
//   "AppDetails"       (url)            the details page; the text is the store app id
//   "StoreLaboratory"  (number)         a Rar Uvo page; the number is a resource id
//   "SpecialTopic"     (number)         a topic page; the number is a resource id
//   "PhotoList"        (flag)           the photo list; the flag is the list model's isIgnore
//
// An empty or unlisted type string, or a form that does not go with it,
// yields none. The commands live with their features, which provide their
// builders (Provide) before start-up; a listed type whose feature has not
// provided one yields none with a log line. A factory holds no state: make
// one wherever it is needed. Main thread only.
class CommandFactory {
public:
    using TextBuilder = std::function<std::shared_ptr<ICommand>(const std::string& url, UseType useType)>;
    using NumberBuilder = std::function<std::shared_ptr<ICommand>(int num)>;
    using FlagBuilder = std::function<std::shared_ptr<ICommand>(bool isbool)>;

    std::shared_ptr<ICommand> Create(const std::string& type, const std::string& url, UseType useType) const;
    std::shared_ptr<ICommand> Create(const std::string& type, int num) const;
    std::shared_ptr<ICommand> Create(const std::string& type, bool isbool) const;

    // False (with a log line) for a type string not listed for that form.
    static bool Provide(const std::string& type, TextBuilder builder);
    static bool Provide(const std::string& type, NumberBuilder builder);
    static bool Provide(const std::string& type, FlagBuilder builder);
};

}  // namespace Nimbo
