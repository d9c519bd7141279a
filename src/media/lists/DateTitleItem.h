#pragma once

#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Nimbo {

// A title row of the photo list (template "DateTitle"): the day of its
// group, "yyyy-MM-dd" as the catalogue gave it, or "MMM dd,yyyy" when the
// language's "LanguageEnum" is 1. Main thread only.
class DateTitleItem : public Engine::MonoBehaviour {
public:
    void Init() {}
    void SetItemData(int treeItemIndex, const std::string& text, bool expand);
    int TreeItemIndex() const { return mTreeItemIndex; }
    std::string Text() const;

private:
    int mTreeItemIndex = -1;
};

}  // namespace Nimbo
