/*
 * Turns the view manager's current state into one line of JSON, reading it without changing it.
 * The stack keeps its order and its groups of ids, while the active list is drawn from the
 * dictionary of views, so the two are gathered independently.
 */
#include "ViewsReport.h"

#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"
#include "engine/base/TypeName.h"
#include "ui/manager/UIManager.h"

namespace NimboHost {
namespace {

// The class name without its namespaces.
std::string ClassOf(const VadevFramework::IView& view) {
    const std::string name = Engine::TypeName(typeid(view));
    // "VadevFramework.DeskTopView" has its last dot at index 14, so the name from index 15 on is
    // returned, "DeskTopView"; a name without a dot is returned whole.
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace

std::string ViewsReport::JsonLine() {
    const VadevFramework::PopUIModule& state = VadevFramework::UIManager::Instance().State();
    // Created as an array, so that an empty stack prints as [] and not as null.
    nlohmann::ordered_json stack = nlohmann::ordered_json::array();
    for (int i = 0; i < state.ViewStack().Count(); ++i) {
        const VadevFramework::IntGroup group = state.ViewStack()[i];
        nlohmann::ordered_json ids = nlohmann::ordered_json::array();
        for (int j = 0; j < group.Count(); ++j) ids.push_back(group[j]);
        stack.push_back(std::move(ids));
    }
    nlohmann::ordered_json active = nlohmann::ordered_json::array();
    for (const auto& [id, view] : state.ViewDic()) {
        if (!view.active) continue;
        // The shared pointer keeps the view object alive while its class name is read.
        std::shared_ptr<VadevFramework::IView> held = state.HeldView(id);
        active.push_back({{"id", id}, {"class", held ? nlohmann::ordered_json(ClassOf(*held)) : nullptr}});
    }
    nlohmann::ordered_json line;
    line["views"] = {{"stack", std::move(stack)}, {"active", std::move(active)}};
    return Engine::CompactJson(line);
}

}  // namespace NimboHost
