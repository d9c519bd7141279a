/*
 * Fills one page of the projection list: Init collects the slots from the page's children, then
 * Refresh ties each slot to a record, and a tap passes that record to OpenApp. Init must run
 * first, because Refresh only walks the slots it found.
 */
#include "home/projection/AppListItem.h"

#include "engine/core/GameObject.h"
#include "home/desktop/AppListIconLogic.h"

namespace Nimbo {

void AppListItem::Init() {
    mElemItemList.clear();
    Engine::Transform* page = transform();
    for (int i = 0; i < page->childCount(); ++i) {
        Engine::Transform* child = page->GetChild(i);
        AppItem slot;
        slot.mRootObj = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(child));
        if (Engine::Transform* icon = child->Find("ItemIcon")) {
            slot.mIcon = Engine::Ref<Engine::Image>(icon->gameObject()->GetComponent<Engine::Image>());
            slot.mButton = Engine::Ref<VadevFramework::UIOnHoverTap>(
                icon->gameObject()->GetComponent<VadevFramework::UIOnHoverTap>());
        }
        if (Engine::Transform* name = child->Find("name"))
            slot.mName = Engine::Ref<Engine::Text>(name->gameObject()->GetComponent<Engine::Text>());
        mElemItemList.push_back(std::move(slot));
    }
}

// Slots fill in order up to the first missing record or one without an app; that slot and those
// after it are hidden. With 6 slots and 4 complete records, slots 0 to 3 show and 4 and 5 are
// hidden.
void AppListItem::Refresh(int, const std::vector<std::shared_ptr<ARAppData>>& records) {
    appDatas = records;
    for (size_t i = 0; i < mElemItemList.size(); ++i) {
        AppItem& slot = mElemItemList[i];
        Engine::RectTransform* root = slot.mRootObj.Get();
        if (i >= records.size() || !records[i] || !records[i]->appModel) {
            for (size_t rest = i; rest < mElemItemList.size(); ++rest)
                if (Engine::RectTransform* hidden = mElemItemList[rest].mRootObj.Get())
                    hidden->gameObject()->SetActive(false);
            return;
        }
        const std::shared_ptr<ARAppData> record = records[i];
        record->itemRender = slot.mRootObj;
        if (root) root->gameObject()->SetActive(true);
        // Clears the previous app's icon, which would otherwise stay if the load delivers no
        // sprite.
        if (Engine::Image* icon = slot.mIcon.Get()) icon->SetSprite(nullptr);
        AppListIconLogic::LoadTexture(record->appModel->iconUri,
                                      [icon = slot.mIcon](std::shared_ptr<Engine::Sprite> sprite) {
                                          if (sprite && icon) icon->SetSprite(std::move(sprite));
                                      });
        if (Engine::Text* name = slot.mName.Get()) name->SetText(record->appModel->appName);
        // The handler holds its own share of the record, so the record outlives a change to
        // appDatas. OpenApp is read at the tap, so it may be assigned after Refresh.
        if (VadevFramework::UIOnHoverTap* button = slot.mButton.Get())
            button->SetTapEvent([this, record, life = LifeToken()] {
                if (!life.expired() && OpenApp) OpenApp(record);
            });
    }
}

}  // namespace Nimbo
