/*
 * Looks up the row's "Text" child on each call instead of keeping a pointer, so a row without that
 * label, or without a text component on it, is left alone when filled and reads as an empty
 * string.
 */
#include "media/lists/DateTitleItem.h"

#include "engine/core/GameObject.h"
#include "shell/device/TimeLogic.h"
#include "shell/util/LanguageEnum.h"

namespace Nimbo {
namespace {

Engine::Text* TitleText(const Engine::MonoBehaviour& row) {
    Engine::Transform* text = row.transform()->Find("Text");
    return text ? text->gameObject()->GetComponent<Engine::Text>() : nullptr;
}

}  // namespace

void DateTitleItem::SetItemData(int treeItemIndex, const std::string& text, bool /*expand*/) {
    if (Engine::Text* title = TitleText(*this))
        title->SetText(LanguageEnum::Value() == 1 ? TimeLogic::ConversionFormat(text) : text);
    // Kept even when there is no label to write to.
    mTreeItemIndex = treeItemIndex;
}

std::string DateTitleItem::Text() const {
    Engine::Text* title = TitleText(*this);
    return title ? title->text() : std::string();
}

}  // namespace Nimbo
