/*
 * Gives group cards one binding path and leaves drawing and opening to the subclasses. Awake sets
 * the tap handler and has the subclass find its parts; SetData then stores the group and calls
 * Show or Clear. Awake must run before SetData, otherwise the parts are still empty and the topic
 * card computes its size from zero.
 */
#include "store/pages/CardGroupRender.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "framework/core/Container.h"
#include "framework/tables/TDLanguage.h"
#include "framework/textures/TextureLoader.h"
#include "shell/commands/CommandFactory.h"
#include "store/pages/ISpecialTopicModel.h"

namespace Nimbo {
namespace {

// Text made only of white space counts as blank, just like an empty one: in both cases the search
// finds no other character and returns npos.
bool GroupCardBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

void CardGroupRender::Awake() {
    m_Tap = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    if (m_Tap)
        m_Tap->SetTapEvent([this, life = Engine::Ref<CardGroupRender>(this)] {
            // The m_Group test is what lets the subclasses' OnTap dereference the group unchecked;
            // any other caller of OnTap must make sure a group is bound.
            if (life && m_Group) OnTap();
        });
    FindParts();
}

void CardGroupRender::SetData(std::shared_ptr<const Group> group) {
    // Raised on every call, even for null or the same group, so that pictures of the former
    // binding are refused. Example: a load started at binding 4 finds 5 on arrival and returns.
    ++m_Binding;
    m_Group = std::move(group);
    if (m_Group)
        Show(*m_Group);
    else
        Clear();
}

Engine::Ref<Engine::Text> CardGroupRender::TextAt(const std::string& path) const {
    Engine::Transform* child = transform()->Find(path);
    return Engine::Ref<Engine::Text>(child ? child->GetComponent<Engine::Text>() : nullptr);
}

void CardGroupRender::LoadPicture(const std::string& url, Engine::Ref<Engine::RawImage> image) {
    auto deliver = [this, life = Engine::Ref<CardGroupRender>(this), binding = m_Binding,
                    image](std::shared_ptr<Engine::Texture2D> texture) {
        // The life test has to stay first, because m_Binding is read through this, which is valid
        // only while the component exists.
        if (!life || binding != m_Binding || !image || !texture) return;
        image->SetTexture(std::move(texture));
    };
    VadevFramework::TextureLoader::LoadByTask(url, std::make_shared<VadevFramework::HttpTextureLoader>(),
                                              std::move(deliver), VadevFramework::CacheLevel::Cache_0);
}

void CardLaboratoryRender::RegistComponentType() {
    Engine::ComponentTypes::Register<CardLaboratoryRender>("CardLaboratoryRender");
}

void CardLaboratoryRender::FindParts() {
    m_Title = TextAt("Title");
    m_Doc = TextAt("Doc");
}

void CardLaboratoryRender::Show(const Group& group) {
    if (m_Title) m_Title->SetText(group.name);
    if (m_Doc) m_Doc->SetText(VadevFramework::TDLanguageTable::Get("LabDoc"));
}

void CardLaboratoryRender::Clear() {
    if (m_Title) m_Title->SetText("");
    if (m_Doc) m_Doc->SetText("");
}

void CardLaboratoryRender::OnTap() {
    if (auto command = CommandFactory().Create("StoreLaboratory", m_Group->resourceId)) command->Execute();
}

void CardTopicItemRender::RegistComponentType() {
    Engine::ComponentTypes::Register<CardTopicItemRender>("CardTopicItemRender");
}

void CardTopicItemRender::FindParts() {
    m_Name = TextAt("Name");
    m_Title = TextAt("Mask/Title");
    m_Doc = TextAt("Mask/Doc");
    if (Engine::Transform* icon = transform()->Find("Mask/Icon"))
        m_Icon = Engine::Ref<Engine::RawImage>(icon->GetComponent<Engine::RawImage>());
    // Remembers the template's size before any Show changes it.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) m_DefaultSize = rect->sizeDelta();
}

void CardTopicItemRender::Show(const Group& group) {
    // Computed from the stored default and not from the current size, so binding nameless groups
    // repeatedly does not shrink the card further. Example: a default height of 500 becomes 376
    // without a name and 500 again for the next named group.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
        rect->SetSizeDelta({m_DefaultSize.x, m_DefaultSize.y - (GroupCardBlank(group.name) ? kNamelessShrink : 0)});
    if (m_Name) m_Name->SetText(group.name);
    if (m_Title) m_Title->SetText(group.title);
    if (m_Doc) m_Doc->SetText(group.desc);
    // The old picture is removed at once, since the new one arrives later or, with a blank
    // address, is not requested at all.
    if (m_Icon) m_Icon->SetTexture(nullptr);
    if (!GroupCardBlank(group.postImage)) LoadPicture(group.postImage, m_Icon);
}

void CardTopicItemRender::Clear() {
    for (Engine::Text* text : {m_Name.Get(), m_Title.Get(), m_Doc.Get()})
        if (text) text->SetText("");
    if (m_Icon) m_Icon->SetTexture(nullptr);
}

void CardTopicItemRender::OnTap() {
    // The group is stored before the command runs, so it is already in the model when the page
    // opens.
    if (auto model = VadevFramework::Container::Resolve<ISpecialTopicModel>()) model->SetRecommendList(m_Group);
    if (auto command = CommandFactory().Create("SpecialTopic", m_Group->resourceId)) command->Execute();
}

}  // namespace Nimbo
