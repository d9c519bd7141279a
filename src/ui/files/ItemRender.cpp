/*
 * Draws one record of the file list into a row and passes hover and taps on. Awake looks up the
 * row's parts once and hooks up the callbacks; Render then fills those parts from the current
 * record whenever it runs. Hover, render and disable all change the background through
 * SetBackground, so the sprite names are looked up in one place.
 */
#include "ui/files/ItemRender.h"

#include <string>

#include "engine/core/Transform.h"
#include "framework/tables/TDLanguage.h"
#include "ui/files/FileLogic.h"

namespace VadevFramework {
namespace {

// A missing child or component gives an empty Ref, and each later use tests its Ref, so a row
// without some part still draws the rest.
template <class T>
Engine::Ref<T> Part(const Engine::Transform* row, std::string_view path) {
    Engine::Transform* child = row->Find(path);
    return Engine::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
    if (Engine::Text* live = text.Get()) live->SetText(std::move(value));
}

}  // namespace

void ItemRender::Awake() {
    m_butTrigger = Part<UIOnHoverEvent>(transform(), "Image/ButtonTrigger");
    m_hoeveTap = Part<UIOnHoverTap>(transform(), "Image/ButtonTrigger");
    m_TxtName = Part<Engine::Text>(transform(), "Image/Text");
    m_Icon = Part<Engine::Image>(transform(), "Image/Icon");
    m_sizeTxt = Part<Engine::Text>(transform(), "Image/Parameter1");
    m_numText = Part<Engine::Text>(transform(), "Image/NumText");
    m_BgImage = Part<Engine::Image>(transform(), "Image");
    if (Engine::Transform* unionObject = transform()->Find("Image/Union"))
        m_Union = Engine::Ref<Engine::GameObject>(unionObject->gameObject());
    m_spriteTable = Engine::Ref<SpriteTable>(GetComponent<SpriteTable>());

    if (UIOnHoverEvent* trigger = m_butTrigger.Get())
        trigger->SetAction([this] { SetBackground("ItemSelect"); }, [this] { SetBackground("ItemDefault"); });
    if (UIOnHoverTap* tap = m_hoeveTap.Get())
        tap->SetTapEvent([this] {
            // The record is read when the tap arrives, not when the row wakes, so a row that has
            // since been given another record opens that one.
            if (const auto& item = data(); item && item->OnClick) item->OnClick(item->fullPath);
        });
}

void ItemRender::SetBackground(std::string_view sprite) const {
    Engine::Image* background = m_BgImage.Get();
    const SpriteTable* table = m_spriteTable.Get();
    if (background && table) background->SetSprite(table->Get(sprite));
}

// Without this, a row disabled while hovered could come back still highlighted.
void ItemRender::OnDisable() { SetBackground("ItemDefault"); }

void ItemRender::Render() {
    InfiniteListItem::Render();
    SetBackground("ItemDefault");
    const auto& item = data();
    // With no record the background is already reset, but texts and icon keep what they showed
    // before.
    if (!item) return;
    std::string name = item->displayName;
    // With no slash in the path, npos + 1 wraps to 0 and the whole path is shown.
    if (name.empty()) name = item->fullPath.substr(item->fullPath.find_last_of('/') + 1);
    SetText(m_TxtName, std::move(name));
    if (Engine::Image* icon = m_Icon.Get(); icon && m_spriteTable) icon->SetSprite(m_spriteTable->Get(item->icon));

    bool folder = item->fileType == FileType::Directory;
    if (Engine::GameObject* unionObject = m_Union.Get()) unionObject->SetActive(folder);
    if (folder) {
        // The number and the word are joined with no space added here: 0 and 1 take the text of
        // "item", 2 and above that of "items".
        SetText(m_numText, item->fileSize < 0 ? std::string()
                                              : std::to_string(item->fileSize) +
                                                    TDLanguageTable::Get(item->fileSize < 2 ? "item" : "items"));
        // Each branch clears the other's text, so a row that goes from a file to a folder does not
        // keep the old size.
        SetText(m_sizeTxt, "");
    } else {
        SetText(m_sizeTxt, FileLogic::ByteSize2String(item->fileSize));
        SetText(m_numText, "");
    }
}

}  // namespace VadevFramework
