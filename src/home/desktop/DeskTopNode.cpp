#include "home/desktop/DeskTopNode.h"

#include <algorithm>
#include <cctype>

#include "engine/base/LogText.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "framework/tables/TDLanguage.h"
#include "home/desktop/AppListIconLogic.h"
#include "shell/apps/InstallAppController.h"
#include "shell/apps/OpenAppEvent.h"
#include "shell/apps/OpenAppLogic.h"
#include "shell/apps/StoreAppKeyInfo.h"
#include "shell/commands/CommandFactory.h"
#include "shell/commands/CommandRunner.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/tips/ShowTipManager.h"
#include "ui/hover/UIOnHoverNameActive.h"

namespace Nimbo {
namespace {

using VadevFramework::SDKAdapter::DataAnalysisDefine;
using VadevFramework::SDKAdapter::DataAnalysisMgr;

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void DeskTopNode::RegistComponentType() { Engine::ComponentTypes::Register<DeskTopNode>("DeskTopNode"); }

void DeskTopNode::SetData(std::shared_ptr<Nimbo::AppModel> model) {
    Engine::Transform* icon = transform()->Find("Icon");
    m_Icon = Engine::Ref<Engine::Image>(icon ? icon->GetComponent<Engine::Image>() : nullptr);
    m_Btn = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    if (VadevFramework::UIOnHoverTap* button = m_Btn.Get())
        button->m_TapEvent = [this, life = Engine::Ref<DeskTopNode>(this)] {
            if (life) OnBtnClick();
        };
    spriteTable = Engine::Ref<VadevFramework::SpriteTable>(GetComponent<VadevFramework::SpriteTable>());
    if (auto* label = GetComponent<VadevFramework::UIOnHoverNameActive>())
        label->SetNameSource([self = Engine::Ref<DeskTopNode>(this)]() -> std::optional<std::string> {
            if (DeskTopNode* node = self.Get()) return node->SetName();
            return std::nullopt;
        });
    appModel = std::move(model);
    RefreshUIForAppModel();
}

void DeskTopNode::RefreshUIForAppModel() {
    Engine::Image* icon = m_Icon.Get();
    if (!icon || !appModel) return;
    icon->SetSprite(nullptr);
    const std::string uri = appModel->iconUri;
    if (IsBlank(uri)) return;
    if (VadevFramework::SpriteTable* table = spriteTable.Get())
        if (auto sprite = table->Get(uri)) {
            icon->SetSprite(std::move(sprite));
            return;
        }
    // A tile destroyed or rebound meanwhile is left alone.
    AppListIconLogic::LoadTexture(
        uri, [self = Engine::Ref<DeskTopNode>(this), bound = appModel](std::shared_ptr<Engine::Sprite> sprite) {
            DeskTopNode* node = self.Get();
            if (!node || !sprite || node->appModel != bound) return;
            if (Engine::Image* live = node->m_Icon.Get()) live->SetSprite(std::move(sprite));
        });
}

std::optional<std::string> DeskTopNode::SetName() const {
    if (!appModel) return std::nullopt;
    if (appModel->appFamily == Nimbo::AppModel::kBuiltInFamily)
        return VadevFramework::TDLanguageTable::Get(appModel->appName);
    if (appModel->appFamily != Nimbo::AppModel::kXRFamily) return std::nullopt;
    const AppList* installed = InstallAppController::Instance().AppModelList();
    if (!installed) return std::nullopt;
    for (const auto& app : *installed)
        if (app && app->packageName == appModel->packageName) return app->appName;
    return std::nullopt;
}

void DeskTopNode::OnBtnClick() {
    if (!appModel) return;
    if (appModel->appFamily == Nimbo::AppModel::kXRFamily)
        OpenXRApp();
    else if (appModel->appFamily == Nimbo::AppModel::kBuiltInFamily)
        OpenBuiltInApp();
}

void DeskTopNode::OpenXRApp() {
    const std::shared_ptr<Nimbo::AppModel> model = appModel;  // the OpenApp listeners may rebind this tile
    ShowTipManager& tips = ShowTipManager::Instance();
    std::shared_ptr<const VadevFramework::NetworkModule::AppInfoData> record = tips.QueryData(model->packageName);
    DataAnalysisMgr& analytics = DataAnalysisMgr::Instance();
    if (!record) {
        auto saved = StoreAppKeyInfo::Load(model->packageName);
        OpenAppLogic::OpenTMXApp(model->packageName, saved ? saved->BusinessId() : std::nullopt);
        SendOpenAppEvent(model);
        analytics.CustomEvent(DataAnalysisDefine::NIMBO_DOCK, model->appName, {});
        return;
    }
    if (!record->data) {
        Engine::Debug::LogError("DeskTopNode.OnBtnClick: the store record of " +
                                Engine::LogText::Bounded(model->packageName) + " has no app data; nothing opens");
        return;
    }
    const VadevFramework::NetworkModule::AppData& data = *record->data;
    if (data.useMinVersion && data.minimumVersionCode &&
        InstallAppController::Instance().GetAppVersionCode(model->packageName) < *data.minimumVersionCode) {
        tips.ShowTip();
        return;
    }
    if (data.appPackageList.empty()) {
        Engine::Debug::LogError("DeskTopNode.OnBtnClick: the store record of " +
                                Engine::LogText::Bounded(model->packageName) + " lists no package; nothing opens");
        return;
    }
    analytics.CustomEvent(DataAnalysisDefine::NIMBO_DOCK, model->appName, {});
    Platform::JavaString businessId;
    if (data.storeAppPrice > 0) businessId = data.appId + data.languageType;
    OpenAppLogic::OpenTMXApp(data.appPackageList.front().appPackagePath, businessId);
    SendOpenAppEvent(model);
}

void DeskTopNode::OpenBuiltInApp() {
    const std::shared_ptr<Nimbo::AppModel> model = appModel;
    DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_APPLIST, model->packageName, {});
    if (model->packageName == "PhotoList") {
        if (auto command = CommandFactory().Create("PhotoList", true)) command->Execute();
        return;
    }
    auto id = CommandRunner::IdOf(model->packageName, "DeskTopNode.OnBtnClick");
    if (!id) return;
    CommandRunner::Execute(*id);
    SendOpenAppEvent(model);
}

}  // namespace Nimbo
