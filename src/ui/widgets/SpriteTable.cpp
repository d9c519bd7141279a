/*
 * Serves sprite lookups by a linear scan of the item vector, so a call's cost grows with the table
 * and list order settles duplicates.
 */
#include "ui/widgets/SpriteTable.h"

#include <algorithm>

namespace VadevFramework {

std::shared_ptr<Engine::Sprite> SpriteTable::Get(std::string_view key) const {
    if (key.empty()) return nullptr;
    auto item = std::find_if(m_KeyValueSprites.begin(), m_KeyValueSprites.end(),
                             [key](const Item& candidate) { return candidate.key == key; });
    return item == m_KeyValueSprites.end() ? nullptr : item->sprite;
}

}  // namespace VadevFramework
