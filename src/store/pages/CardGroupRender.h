#pragma once

#include <memory>
#include <string>

#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "framework/textures/HttpTextureLoader.h"
#include "shell/cloud/MediaDisplayData.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// A store home card that stands for a whole group: the Rar Uvo entry
// ("B-5", CardLaboratoryRender) and the topic card ("B-7",
// CardTopicItemRender). Binding shows the group, null clears the card, a
// tap on the card opens the group's page. A picture that arrives after the
// pooled card was bound again is dropped. Main thread only.
class CardGroupRender : public Engine::MonoBehaviour {
public:
    using Group = VadevFramework::NetworkModule::MediaDisplayData;

    void SetData(std::shared_ptr<const Group> group);
    const Group* GroupInfo() const { return m_Group.get(); }
    virtual void OnTap() = 0;

protected:
    void Awake() override;
    virtual void FindParts() = 0;
    virtual void Show(const Group& group) = 0;
    virtual void Clear() = 0;

    // Loads `url` onto `image` while the group of this binding is still bound.
    void LoadPicture(const std::string& url, Engine::Ref<Engine::RawImage> image);
    Engine::Ref<Engine::Text> TextAt(const std::string& path) const;
    std::shared_ptr<const Group> m_Group;

private:
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Tap;
    unsigned m_Binding = 0;
};

// The Rar Uvo entry: "Title" shows the group's name, "Doc" the localised
// "LabDoc"; a tap opens the Rar Uvo page of the group's resource id.
class CardLaboratoryRender : public CardGroupRender {
public:
    static void RegistComponentType();
    void OnTap() override;

protected:
    void FindParts() override;
    void Show(const Group& group) override;
    void Clear() override;

private:
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Doc;
};

// The topic card: its name, title, description and picture; a card whose
// group has no name is 124 shorter than the template's. A tap stores the
// group in the special-topic model and opens the topic page.
class CardTopicItemRender : public CardGroupRender {
public:
    static constexpr float kNamelessShrink = 124;
    static void RegistComponentType();
    void OnTap() override;

protected:
    void FindParts() override;
    void Show(const Group& group) override;
    void Clear() override;

private:
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Doc;
    Engine::Ref<Engine::RawImage> m_Icon;
    glm::vec2 m_DefaultSize{0};
};

}  // namespace Nimbo
