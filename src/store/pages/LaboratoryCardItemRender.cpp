/*
 * Fills a card from a store record or an installed-app record and routes its button to match. Each
 * SetData drops the other kind, so the card holds at most one, and OnBuyTap chooses by which is
 * there. SetData fills only texts and icon; ShowView has to follow to bind or unbind the flow,
 * which reports back through ShowText, ShowProgress and ShowState. Awake must come before ShowView
 * and taps, because it creates the flow.
 */
#include "store/pages/LaboratoryCardItemRender.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf32.h"
#include "framework/tables/TDLanguage.h"
#include "framework/textures/TextureLoader.h"
#include "shell/device/TimeLogic.h"
#include "shell/util/LanguageEnum.h"
#include "store/details/AppDetailsText.h"
#include "store/flow/StoreAppOpener.h"

namespace Nimbo {
namespace {

constexpr int kChineseNameLimit = 8;
constexpr int kNameLimit = 12;
constexpr const char* kNameCut = "...";

bool LabBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

// Counts code points, not bytes, and cuts in UTF-32 so that a multi-byte character is never split.
// With the limit of 12, a name of 12 is returned whole, while one of 13 keeps its first 12 and
// gains three dots, 15 in all.
std::string LaboratoryCardItemRender::CardName(const std::string& appName, bool chinese) {
    std::string name = AppDetailsText::NoBreakBlanks(appName);
    const int limit = chinese ? kChineseNameLimit : kNameLimit;
    if (Engine::CodePointCount(name) <= limit) return name;
    return Engine::ToUtf8(Engine::ToUtf32(name).substr(0, static_cast<size_t>(limit))) + kNameCut;
}

// The integer division drops the part below a second: 1500 becomes 1.
std::string LaboratoryCardItemRender::CardDate(std::int64_t milliseconds, bool chinese) {
    return TimeLogic::GetDate(milliseconds / 1000, chinese ? "yyyy年MM月dd日" : "MMM dd,yyyy");
}

// Each part is optional: one that is not found leaves its Ref empty, and the methods that use it
// test for that.
void LaboratoryCardItemRender::Awake() {
    auto find = [this](const char* path) { return transform()->Find(path); };
    if (auto* icon = find("Icon")) iconImage = Engine::Ref<Engine::RawImage>(icon->GetComponent<Engine::RawImage>());
    if (auto* time = find("TextPanel/Time")) timeText = Engine::Ref<Engine::Text>(time->GetComponent<Engine::Text>());
    if (auto* name = find("TextPanel/Name")) nameText = Engine::Ref<Engine::Text>(name->GetComponent<Engine::Text>());
    if (auto* buy = find("BuyButton/Root/Text")) buyText = Engine::Ref<Engine::Text>(buy->GetComponent<Engine::Text>());
    if (auto* bar = find("BuyButton/Slider"))
        progressSlider = Engine::Ref<Engine::Slider>(bar->GetComponent<Engine::Slider>());
    if (auto* button = find("BuyButton")) {
        m_BuyUITap = Engine::Ref<VadevFramework::UIOnHoverTap>(button->GetComponent<VadevFramework::UIOnHoverTap>());
        // The tap handler holds a Ref to the card and tests it at the tap, since it could be
        // called after the card is gone.
        if (m_BuyUITap)
            m_BuyUITap->SetTapEvent([this, life = Engine::Ref<LaboratoryCardItemRender>(this)] {
                if (life) OnBuyTap();
            });
    }
    if (auto* open = find("BuyButton/OpenIcon")) m_Open = Engine::Ref<Engine::Transform>(open);
    if (auto* update = find("BuyButton/UpdateIcon")) m_Update = Engine::Ref<Engine::Transform>(update);
    m_Flow = std::make_unique<StoreAppFlow>(*this, StoreAppFlowVariant::LabCard());
}

void LaboratoryCardItemRender::SetData(std::shared_ptr<AppInfoData> record) {
    appModel.reset();
    appInfoData = std::move(record);
    const bool chinese = LanguageEnum::Value() == 0;
    if (!appInfoData || !appInfoData->data || appInfoData->data->appPackageList.empty()) {
        // Show writes a date even for 0, so the time text is blanked after it. The call is still
        // needed to remove the old icon and to outdate a load in progress.
        Show("", 0, "");
        if (nameText) nameText->SetText("");
        if (timeText) timeText->SetText("");
        return;
    }
    const auto& app = *appInfoData->data;
    Show(CardName(app.appName, chinese), app.appPackageList.front().gmtModified, app.appIconOssUrl);
}

void LaboratoryCardItemRender::SetData(std::shared_ptr<AppModel> model) {
    // With this cleared, Record() is null, which tells MyAppLibraryView that a store record may
    // still take the card over.
    appInfoData.reset();
    appModel = std::move(model);
    if (!appModel) {
        Show("", 0, "");
        if (timeText) timeText->SetText("");
        return;
    }
    Show(CardName(appModel->appName, LanguageEnum::Value() == 0), appModel->lastUpdateTime, appModel->iconUri);
}

void LaboratoryCardItemRender::Show(const std::string& name, std::int64_t milliseconds, const std::string& icon) {
    // Each fill gets its own number, and the icon callback keeps the one it started with. If the
    // load of fill 1 ends after fill 2, 1 no longer equals 2 and the texture is ignored.
    ++m_Binding;
    if (nameText) nameText->SetText(name);
    if (timeText) timeText->SetText(CardDate(milliseconds, LanguageEnum::Value() == 0));
    // Removed at once, so the previous app's icon does not stand beside the new name while
    // loading, or for good when the new icon address is blank.
    if (iconImage) iconImage->SetTexture(nullptr);
    if (LabBlank(icon)) return;
    VadevFramework::TextureLoader::Load(
        icon,
        [this, life = Engine::Ref<LaboratoryCardItemRender>(this),
         binding = m_Binding](std::shared_ptr<Engine::Texture2D> texture) {
            if (life && binding == m_Binding && iconImage && texture) iconImage->SetTexture(std::move(texture));
        },
        VadevFramework::CacheLevel::Cache_0);
}

void LaboratoryCardItemRender::ShowView(const std::shared_ptr<AppInfoData>& record) {
    if (!record) {
        // Unbound first, so that a flow from an earlier store record is detached before the fixed
        // text is written.
        m_Flow->Unbind();
        SetBuyButtonText(VadevFramework::TDLanguageTable::Get("Open"));
        return;
    }
    m_Flow->Bind(record);
}

void LaboratoryCardItemRender::ShowState(StoreAppState state) {
    if (state != StoreAppState::Update) return;
    if (m_Open) m_Open->gameObject()->SetActive(false);
    if (m_Update) m_Update->gameObject()->SetActive(true);
    // With several updates, the card that reported last stands on top.
    transform()->SetAsFirstSibling();
}

void LaboratoryCardItemRender::SetBuyButtonText(const std::string& text) {
    if (buyText) buyText->SetText(text);
}

void LaboratoryCardItemRender::SetProgress(float progress) {
    // Set without notifying, so showing progress does not run the slider's change listeners.
    if (progressSlider) progressSlider->SetValueWithoutNotify(progress);
}

// A card holding neither record ignores the tap.
void LaboratoryCardItemRender::OnBuyTap() {
    if (appInfoData)
        m_Flow->Tap();
    else if (appModel)
        StoreAppOpener::OpenCardModel(appModel);
}

}  // namespace Nimbo
