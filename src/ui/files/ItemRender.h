#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/files/FileData.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/widgets/InfiniteListItem.h"
#include "ui/widgets/SpriteTable.h"

namespace VadevFramework {

// One row of the file manager's list: name, icon, and the size of a file or
// the entry count of a folder ("3" and the text of "items"; "1" and the
// text of "item"; nothing when not counted). The background turns to
// "ItemSelect" under the ray and back to "ItemDefault" when it leaves, on
// each render and when the row is disabled; a tap runs the data's OnClick
// with its full path. Its parts are found under the row when it wakes:
// "Image/ButtonTrigger" (hover and tap), "Image/Text", "Image/Icon",
// "Image/Parameter1" (size), "Image/NumText" (count), "Image" (background),
// "Image/Union" (shown for folders), and the row's SpriteTable. Main thread
// only.
class ItemRender : public InfiniteListItem<FileData> {
public:
    ItemRender() = default;

protected:
    void Awake() override;
    void OnDisable() override;
    void Render() override;

private:
    void SetBackground(std::string_view sprite) const;

    Engine::Ref<UIOnHoverEvent> m_butTrigger;
    Engine::Ref<UIOnHoverTap> m_hoeveTap;
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_sizeTxt;
    Engine::Ref<Engine::Text> m_numText;
    Engine::Ref<Engine::Image> m_BgImage;
    Engine::Ref<Engine::GameObject> m_Union;
    Engine::Ref<SpriteTable> m_spriteTable;
};

}  // namespace VadevFramework
