/*
 * Holds the wearer's figure and the lookup tables over the catalogue that the dressing code reads.
 * GetResourceRequest runs the chain: it queries the cloud, reads the reply, stores the bean in the
 * avatar model, builds the tables, saves the text and fetches the bundles before it reports
 * success. The Update and Set methods then edit the figure in place, and UploadAvatarInfo sends it
 * as JSON. Init has to run before these, as it resolves the model and loads the default refs that
 * BuildFrom and SetSelfSex choose from.
 */
#include "avatar/figure/AvatarDataMgr.h"

#include "avatar/records/AvatarCatalogue.h"
#include "avatar/records/AvatarJson.h"
#include "avatar/records/AvatarRefs.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/AtomicFileWrite.h"
#include "engine/base/LocalFiles.h"
#include "engine/base/LogText.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "framework/core/Container.h"
#include "framework/util/UniError.h"
#include "shell/cloud/QueryAvatarDataTask.h"
#include "shell/download/HttpDownLoader.h"
#include "shell/download/LoadInfo.h"

namespace Nimbo {
namespace {

constexpr const char* kDataMgrCls = "AvatarDataMgr";

// Reads a whole figure record but keeps only its refs. A missing or unreadable resource is logged
// and gives an empty list, so Init carries on.
std::vector<RefsItem> DefaultRefs(const std::string& resource) {
    const auto text = Engine::Resources::Load<Engine::TextAsset>(resource);
    if (!text) {
        VadevFramework::UniError::Log(kDataMgrCls, "Init", {{"Path", resource}}, "no such resource");
        return {};
    }
    auto figure = AvatarJson::Read<AvatarInfo>(text->text());
    if (!figure) {
        VadevFramework::UniError::Log(kDataMgrCls, "Init", {{"Path", resource}}, figure.error());
        return {};
    }
    return figure.value().Refs;
}

}  // namespace

void AvatarDataMgr::Init() {
    AvatarModel = VadevFramework::Container::Resolve<IAvatarModel>();
    boyRefs = DefaultRefs("InitInfo/maleInit");
    girlRefs = DefaultRefs("InitInfo/femaleInit");
}

std::shared_ptr<AvatarBean> AvatarDataMgr::GetAvatarBean() const {
    return AvatarModel ? AvatarModel->AvatarBean() : nullptr;
}

std::optional<std::string> AvatarDataMgr::GetSelfSex() const { return avatarInfo ? avatarInfo->Sex : std::nullopt; }

void AvatarDataMgr::GetResourceRequest(const std::string& token, BeanCallback callback) {
    VadevFramework::NetworkModule::QueryAvatarDataTask().GetAvatarData(
        token, [this, alive = LifeToken(), callback](bool success, std::optional<std::string> text, long) {
            if (alive.expired()) return;
            // This captures the callback by reference, which holds because it is called only
            // inside the enclosing reply handler. Each failure reports null to the caller.
            auto fail = [&callback](const std::string& info) {
                VadevFramework::UniError::Log(kDataMgrCls, "GetResourceRequest", info);
                if (callback) callback(nullptr);
            };
            if (!success || !text) return fail("no reply");
            auto bean = AvatarCatalogue::Read(*text);
            if (!bean) return fail(bean.error());
            // The order matters: DownloadBundles takes the root path from the bean in the model
            // and walks the style map that BuildFrom fills, so both have to be done before it.
            if (AvatarModel) AvatarModel->SetAvatarBean(bean.value());
            BuildFrom(*bean.value());
            // The reply is saved as it came, not written again from the records, so fields the
            // records do not hold stay in the file.
            SaveJson("resource.txt", *text);
            DownloadBundles(callback);
        });
}

void AvatarDataMgr::BuildFrom(const AvatarBean& bean) {
    // Without data or elements the function returns before changing anything, so the earlier
    // figure and tables remain.
    if (!bean.Data || !bean.Data->Element) return;
    const Data& data = *bean.Data;
    avatarInfo = std::make_shared<AvatarInfo>();
    avatarInfo->Id = data.Id;
    avatarInfo->Sex = data.Sex;
    Engine::Debug::Log("sex is  " + Engine::LogText::Bounded(data.Sex.value_or("")));
    // An id joins the order only when it is newly inserted in the map, so it is listed once and
    // the at() calls below find it.
    for (const auto& element : AvatarCatalogue::InIndexOrder(*data.Element))
        if (element && elementMap.try_emplace(element->Id, element).second) m_ElementOrder.push_back(element->Id);
    elementList.clear();
    stylesItemMap.clear();
    colorsItemMap.clear();
    for (int id : m_ElementOrder) {
        elementList.push_back(id);
        // When two elements list the same style or colour id, the element earlier in the order
        // wins. Null entries are left out here, which lets DownloadBundles use each style without
        // a test.
        for (const auto& style : elementMap.at(id)->Styles)
            if (style) stylesItemMap.try_emplace(style->Id, style);
        for (const auto& color : elementMap.at(id)->Colors)
            if (color) colorsItemMap.try_emplace(color->Id, color);
    }
    if (data.Id && !data.Component.empty()) {
        // The saved components also replace the default refs of their sex, so switching to the
        // other sex and back in SetSelfSex brings back the saved figure, not the stock one.
        avatarInfo->Refs = data.Component;
        (data.Sex == "female" ? girlRefs : boyRefs) = data.Component;
    } else {
        avatarInfo->Refs = boyRefs;
    }
}

void AvatarDataMgr::DownloadBundles(BeanCallback callback) {
    abResUrlDic.clear();
    auto info = std::make_shared<LoadInfo>();
    const auto bean = GetAvatarBean();
    const std::string rootPath = bean && bean->Data ? bean->Data->RootPath : std::string();
    for (const auto& [id, style] : stylesItemMap) {
        if (style->FileUrl.find(".bundle") == std::string::npos) continue;
        // The parts are joined as they are: root "res/" and file "hair.bundle" give
        // "res/hair.bundle", so the slash has to be in one of them. A style whose file is no
        // bundle gets no entry, and GetABResById answers null for it.
        abResUrlDic[id] = rootPath + style->FileUrl;
        info->urls.push_back(rootPath + style->FileUrl);
    }
    // Both ways out use this: an empty list calls it directly, otherwise the downloader does at
    // the end. The bean is fetched when it runs, so the callback gets the one the model holds at
    // that time.
    auto finish = [this, alive = LifeToken(), callback] {
        if (alive.expired()) return;
        Engine::Debug::Log("download finish");
        if (callback) callback(GetAvatarBean());
    };
    // The downloader calls nothing for an empty list: the catalogue is in all the same.
    if (info->urls.empty()) return finish();
    info->progress = [](float fraction) { Engine::Debug::Log("download progress:" + std::to_string(fraction)); };
    info->finishCallBack = finish;
    HttpDownLoader::Instance().StartDownLoadResources(info);
}

void AvatarDataMgr::UploadAvatarInfo(const std::string& token, std::function<void(const std::string&)> callback) {
    if (!avatarInfo) {
        VadevFramework::UniError::Log(kDataMgrCls, "UploadAvatarInfo", "no figure to upload");
        return;
    }
    const std::string json = AvatarJson::Write(*avatarInfo);
    Engine::Debug::Log(" upload url = (" + std::to_string(json.size()) + " bytes)");
    VadevFramework::NetworkModule::QueryAvatarDataTask().PushAvatarData(
        token, json, [alive = LifeToken(), callback](bool success, std::optional<std::string> text, long) {
            Engine::Debug::Log("-------------" + std::string(success ? "True" : "False") + "  " +
                               Engine::LogText::Bounded(text.value_or("")));
            // A failed upload gives the callback an empty string, and so does a successful one
            // whose reply has no text.
            if (!alive.expired() && callback) callback(success ? text.value_or("") : std::string());
        });
}

RefsItem AvatarDataMgr::UpdateStyleMap(int elementId, int styleId) {
    Engine::Debug::Log("UpdateElementMap with elementId = " + std::to_string(elementId) +
                       ", styleId = " + std::to_string(styleId));
    // Without a figure nothing is stored; the caller still gets a ref with the ids it asked for,
    // its colour left empty.
    if (!avatarInfo) return RefsItem{elementId, styleId, std::nullopt};
    return AvatarRefs::SetStyle(avatarInfo->Refs, elementId, styleId);
}

RefsItem AvatarDataMgr::UpdateColorMap(int elementId, int colorId) {
    // Here the style is the part left empty when there is no figure.
    if (!avatarInfo) return RefsItem{elementId, std::nullopt, colorId};
    return AvatarRefs::SetColor(avatarInfo->Refs, elementId, colorId);
}

std::optional<RefsItem> AvatarDataMgr::GetRefsByElementId(int elementId) const {
    // The caller gets a copy, so changing it does not alter the figure; edits go through
    // UpdateStyleMap and UpdateColorMap.
    const RefsItem* ref = avatarInfo ? AvatarRefs::Find(avatarInfo->Refs, elementId) : nullptr;
    return ref ? std::optional<RefsItem>(*ref) : std::nullopt;
}

void AvatarDataMgr::SetSelfSex(const std::string& sex) {
    if (!avatarInfo) {
        VadevFramework::UniError::Log(kDataMgrCls, "SetSelfSex", "no figure yet");
        return;
    }
    // Replacing the refs drops the style and colour edits made since the last change of sex.
    // Listeners are told only after both fields are set, so they see a sex and refs that belong
    // together.
    avatarInfo->Sex = sex;
    avatarInfo->Refs = sex == "female" ? girlRefs : boyRefs;  // a copy: the defaults stay as they are
    if (OnDataChange) OnDataChange();
}

void AvatarDataMgr::SetSelfHeadPic(const std::string& base64Pic) {
    if (avatarInfo) avatarInfo->HeadPic = base64Pic;
}

void AvatarDataMgr::SetSelfBodyPic(const std::string& base64Pic) {
    if (avatarInfo) avatarInfo->BodyPic = base64Pic;
}

void AvatarDataMgr::GetABResById(int styleId, std::function<void(const std::string* data)> callback) const {
    const auto url = abResUrlDic.find(styleId);
    // An unknown style is answered with null before this function returns, so callers must have
    // their own state ready before they call.
    if (url == abResUrlDic.end() || url->second.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    HttpDownLoader::Instance().StartLoadLocalResource(url->second,
                                                      [callback](const HttpDownLoader::DownloadHandler& handler) {
                                                          // The pointer refers to the handler's own data, so a
                                                          // receiver that needs the bytes after the call
                                                          // should copy them.
                                                          if (callback) callback(&handler.data);
                                                      });
}

void AvatarDataMgr::SaveJson(const std::string& name, const std::string& json) {
    const std::string path = Engine::Application::persistentDataPath() + "/" + name;
    // A line break is added after the JSON. A failed write is only logged, and GetResourceRequest
    // still goes on to the bundles.
    if (auto written = Engine::AtomicFileWrite::Replace(path, json + "\n"); !written)
        VadevFramework::UniError::Log(kDataMgrCls, "SaveJson", {{"Path", path}}, written.error());
    Engine::Debug::Log("fileUrl =  " + path);
}

template <class Record>
std::optional<Record> AvatarDataMgr::LoadJsonFromFile(const std::string& jsonPath) {
    // A failed read and an absent file both end in the error log, while an empty file gives no
    // value without one.
    auto text = Engine::ReadWholeFile(jsonPath);
    if (!text || !text.value()) {
        Engine::Debug::LogError("Don't Find");
        return std::nullopt;
    }
    if (text.value()->empty()) return std::nullopt;
    auto record = AvatarJson::Read<Record>(*text.value());
    if (!record) {
        VadevFramework::UniError::Log(kDataMgrCls, "LoadJsonFromFile", {{"Path", jsonPath}}, record.error());
        return std::nullopt;
    }
    return record.TakeValue();
}

// The template's body is in this source file, so each record type used elsewhere needs its own
// line here, or the program does not link.
template std::optional<AvatarBean> AvatarDataMgr::LoadJsonFromFile<AvatarBean>(const std::string&);
template std::optional<AvatarInfo> AvatarDataMgr::LoadJsonFromFile<AvatarInfo>(const std::string&);

}  // namespace Nimbo
