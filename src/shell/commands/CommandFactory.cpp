/*
 * Keeps one table of builders for each command form (text, number, flag) and creates commands by
 * looking up the type string in the table of its form. Features fill the tables through Provide;
 * Create checks the type against the form's fixed list and then calls the stored builder. The
 * tables are static, so what is provided once serves every factory object.
 */
#include "shell/commands/CommandFactory.h"

#include <array>
#include <map>
#include <string_view>

#include "engine/core/Debug.h"

namespace Nimbo {
namespace {

// Both Provide and Create check these lists, so a new type string must be added here before a
// builder for it is accepted.
constexpr std::array<std::string_view, 3> kTextTypes = {"WebBrowser", "Browser", "AppDetails"};
constexpr std::array<std::string_view, 2> kNumberTypes = {"StoreLaboratory", "SpecialTopic"};
constexpr std::array<std::string_view, 1> kFlagTypes = {"PhotoList"};
// The text types whose command takes no use type.
constexpr std::array<std::string_view, 2> kWithoutUseType = {"Browser", "AppDetails"};

// Each builder type gets its own map, made on first use, so the map exists however early the first
// Provide runs.
template <class Builder>
std::map<std::string, Builder, std::less<>>& Builders() {
    static std::map<std::string, Builder, std::less<>> builders;
    return builders;
}

template <size_t N>
bool Listed(const std::array<std::string_view, N>& types, std::string_view type) {
    for (std::string_view listed : types)
        if (listed == type) return true;
    return false;
}

template <class Builder, size_t N>
bool Store(const std::array<std::string_view, N>& types, const std::string& type, Builder builder) {
    // An empty builder is refused too, so Create can call whatever it finds without another check.
    if (!Listed(types, type) || !builder) {
        Engine::Debug::LogError("CommandFactory.Provide: \"" + type + "\" is no command type of this form; refused");
        return false;
    }
    // A second Provide for the same type replaces the first builder.
    Builders<Builder>()[type] = std::move(builder);
    return true;
}

// The builder of a listed type, or null (with a log line when it is listed but not provided).
template <class Builder, size_t N>
const Builder* Find(const std::array<std::string_view, N>& types, const std::string& type) {
    // A type that belongs to another form ends here without a log line: "PhotoList" asked for with
    // a number gives null.
    if (!Listed(types, type)) return nullptr;
    auto found = Builders<Builder>().find(type);
    // The pointer leads into the shared map, whose entries stay in place when others are added.
    if (found != Builders<Builder>().end()) return &found->second;
    Engine::Debug::LogError("CommandFactory.Create: the command of \"" + type + "\" is not built");
    return nullptr;
}

}  // namespace

std::shared_ptr<ICommand> CommandFactory::Create(const std::string& type, const std::string& url,
                                                 UseType useType) const {
    const TextBuilder* builder = Find<TextBuilder>(kTextTypes, type);
    if (!builder) return nullptr;
    // For "Browser" with UseType::Cinema the builder receives UseType::None, while "WebBrowser"
    // receives Cinema.
    return (*builder)(url, Listed(kWithoutUseType, type) ? UseType::None : useType);
}

std::shared_ptr<ICommand> CommandFactory::Create(const std::string& type, int num) const {
    const NumberBuilder* builder = Find<NumberBuilder>(kNumberTypes, type);
    return builder ? (*builder)(num) : nullptr;
}

std::shared_ptr<ICommand> CommandFactory::Create(const std::string& type, bool isbool) const {
    const FlagBuilder* builder = Find<FlagBuilder>(kFlagTypes, type);
    return builder ? (*builder)(isbool) : nullptr;
}

bool CommandFactory::Provide(const std::string& type, TextBuilder builder) {
    return Store(kTextTypes, type, std::move(builder));
}
bool CommandFactory::Provide(const std::string& type, NumberBuilder builder) {
    return Store(kNumberTypes, type, std::move(builder));
}
bool CommandFactory::Provide(const std::string& type, FlagBuilder builder) {
    return Store(kFlagTypes, type, std::move(builder));
}

}  // namespace Nimbo
