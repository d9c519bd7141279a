#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/records/AvatarRecords.h"
#include "framework/core/MonoSingleton.h"
#include "shell/services/IAvatarModel.h"

namespace Nimbo {

// The figure rig's source of catalogue data (AvatarConfigMgr): reads the
// built-in default figures, fetches the catalogue with the wearer's token,
// keeps the reply in IAvatarModel and a copy in "resource.txt", indexes its
// elements, styles and colours, downloads the style bundles, keeps a figure
// record of its own and uploads it. Its figure takes copies of the default
// lists, so editing it never changes a default. The upload's log line gives
// the size of the JSON only: it carries the wearer's snapshots. A scene
// singleton. Main thread only.
class AvatarDataMgr : public VadevFramework::MonoSingleton<AvatarDataMgr> {
public:
    static constexpr const char* GET_RESOURCE_INTERFACE = "/v1/api/resources/figures";
    static constexpr const char* SAVE_INFO_INTERFACE = "/v1/api/figures";

    using BeanCallback = std::function<void(std::shared_ptr<AvatarBean>)>;

    // Raised after SetSelfSex.
    std::function<void()> OnDataChange;

    // Resolves IAvatarModel and reads the default figures "InitInfo/maleInit"
    // and "InitInfo/femaleInit" (their refs).
    void Init();
    // Fetches and takes in the catalogue, then downloads the style bundles
    // and calls back with the reply once they are all in (at once when there
    // are none). A failed request or a reply that does not read, or breaks
    // the catalogue's invariants, calls back with null after an error line.
    void GetResourceRequest(const std::string& token, BeanCallback callback);
    // The reply text, or empty when the upload failed.
    void UploadAvatarInfo(const std::string& token, std::function<void(const std::string&)> callback);

    RefsItem UpdateStyleMap(int elementId, int styleId);
    RefsItem UpdateColorMap(int elementId, int colorId);
    std::optional<RefsItem> GetRefsByElementId(int elementId) const;
    void SetSelfSex(const std::string& sex);
    void SetSelfHeadPic(const std::string& base64Pic);
    void SetSelfBodyPic(const std::string& base64Pic);

    std::shared_ptr<AvatarInfo> GetSelfAvatarInfo() const { return avatarInfo; }
    std::optional<std::string> GetSelfSex() const;
    const IAvatarModel::ElementIndex& GetElementMap() const { return elementMap; }
    const IAvatarModel::StyleIndex& GetStylesItemMap() const { return stylesItemMap; }
    const IAvatarModel::ColorIndex& GetColorsItemMap() const { return colorsItemMap; }
    const std::vector<int>& GetElementList() const { return elementList; }
    const std::vector<RefsItem>& GetBoyRefs() const { return boyRefs; }
    const std::vector<RefsItem>& GetGirlRefs() const { return girlRefs; }
    std::shared_ptr<AvatarBean> GetAvatarBean() const;

    // Hands the stored bundle of the style to the callback; no data when the
    // style has no bundle URL. A stored file that cannot be read calls nothing.
    void GetABResById(int styleId, std::function<void(const std::string* data)> callback) const;
    // Writes the text and a line end to the data folder's file `name`.
    static void SaveJson(const std::string& name, const std::string& json);
    // The record read from the file; nothing for a missing, empty or unreadable one.
    template <class Record>
    static std::optional<Record> LoadJsonFromFile(const std::string& jsonPath);

    // Takes in a catalogue reply (its figure, the indexes, the default of
    // the saved figure's sex); nothing without "Data".
    void BuildFrom(const AvatarBean& bean);

private:
    void DownloadBundles(BeanCallback callback);

    std::shared_ptr<IAvatarModel> AvatarModel;
    std::shared_ptr<AvatarInfo> avatarInfo;
    std::vector<RefsItem> boyRefs;
    std::vector<RefsItem> girlRefs;
    IAvatarModel::ElementIndex elementMap;
    std::vector<int> m_ElementOrder;  // elementMap's ids as first added
    IAvatarModel::StyleIndex stylesItemMap;
    IAvatarModel::ColorIndex colorsItemMap;
    std::vector<int> elementList;
    std::map<int, std::string> abResUrlDic;
};

}  // namespace Nimbo
