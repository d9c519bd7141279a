#include "framework/core/Container.h"

#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/TypeName.h"
#include "engine/core/Debug.h"
#include "framework/util/UniError.h"

namespace VadevFramework {
namespace {

using NameMap = std::unordered_map<std::string, std::shared_ptr<Container::ITypeNode>>;

// A node whose instance is being built or filled right now.
struct BuildFrame {
    const Container::ITypeNode* node;
    bool shared;
};

struct Storage {
    Storage() { m_Dic.reserve(16); }
    std::unordered_map<std::type_index, NameMap> m_Dic;
    std::vector<BuildFrame> m_Building;
};

// Never destroyed: registrations and shared instances live until the process
// ends, and nothing runs into a destroyed container during static teardown.
Storage& TheStorage() {
    static Storage* const storage = new Storage();
    return *storage;
}

std::string ErrorLine(const std::type_info& type, const std::string& name, std::string_view info) {
    const std::string typeName = Engine::TypeName(type);
    if (name.empty()) return UniError::Line("Container", "Resolve", {{"Type", typeName}}, info);
    return UniError::Line("Container", "Resolve", {{"Type", typeName}, {"Name", name}}, info);
}

std::shared_ptr<Container::ITypeNode> Find(const std::type_info& type, const std::string& name) {
    auto& dic = TheStorage().m_Dic;
    auto names = dic.find(type);
    if (names == dic.end()) return nullptr;
    auto node = names->second.find(name);
    return node == names->second.end() ? nullptr : node->second;
}

}  // namespace

// Keeps a node on the stack of nodes being built while it lives. A shared
// node on the stack ends any per-resolution cycle: its instance is stored, so
// resolving it again returns at once.
class Container::BuildScope {
public:
    BuildScope(const ITypeNode& node, bool shared) { TheStorage().m_Building.push_back({&node, shared}); }
    ~BuildScope() { TheStorage().m_Building.pop_back(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

    static bool IsBuildingWithoutSharedBetween(const NormalTypeNode& node) {
        const auto& building = TheStorage().m_Building;
        for (auto frame = building.rbegin(); frame != building.rend(); ++frame) {
            if (frame->shared) return false;
            if (frame->node == &node) return true;
        }
        return false;
    }
};

std::shared_ptr<void> Container::SingletonTypeNode::Obj() {
    if (m_Obj) return m_Obj;
    Built built = m_Factory();
    m_Obj = built.obj;
    if (built.autoBuild) {
        BuildScope scope(*this, true);
        GenerateInterfaceField(*built.autoBuild);
    }
    return m_Obj;
}

std::shared_ptr<void> Container::Resolve(const std::type_info& type, std::string name) {
    // Held for the whole resolution: a registration made meanwhile may replace it in the map.
    std::shared_ptr<ITypeNode> node = Find(type, name);
    if (!node) {
        Engine::Debug::LogError(ErrorLine(type, name, "Unregistered"));
        return nullptr;
    }
    if (auto* shared = dynamic_cast<SingletonTypeNode*>(node.get())) return shared->Obj();

    auto& normal = static_cast<NormalTypeNode&>(*node);
    if (BuildScope::IsBuildingWithoutSharedBetween(normal)) {
        Engine::Debug::LogError(ErrorLine(type, name, "Cyclic registration"));
        return nullptr;
    }
    BuildScope scope(normal, false);
    Built built = normal.factory();
    if (built.autoBuild) GenerateInterfaceField(*built.autoBuild);
    return std::move(built.obj);
}

void Container::GenerateInterfaceField(IAutoBuild& target) {
    AutoBuildFields fields;
    target.DeclareAutoBuild(fields);
}

std::string Container::NameText(const Engine::Value& name) { return name.IsNull() ? std::string() : name.ToString(); }

void Container::Store(const std::type_info& type, std::string name, std::shared_ptr<ITypeNode> node) {
    TheStorage().m_Dic[type][std::move(name)] = std::move(node);
}

}  // namespace VadevFramework
