#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/records/AvatarField.h"

namespace Nimbo {

// The avatar catalogue the cloud sends (AvatarBean) and the wearer's figure
// it is sent (AvatarInfo). Plain records whose properties mirror the JSON
// keys; each lists its properties with their keys once, in the order they
// are written (Fields), for AvatarJson to read and write. A record starts
// empty: texts empty, numbers 0, flags false, optional numbers and records
// without a value, lists empty. A null text reads as empty; only the texts
// of AvatarInfo (and the sex it is copied from) keep null apart, as they are
// written back. Records in lists are shared: the avatar model's indexes hold
// the very records of the reply. Main thread only.

// One colour of an element; Argb is an HTML colour text ("#RRGGBB" or
// "#RRGGBBAA").
struct ColorsItem {
    std::int32_t Id = 0;
    std::string Color;
    std::string Argb;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("id", self.Id);
        v("color", self.Color);
        v("argb", self.Argb);
    }
};

// One style of an element. FileUrl and Thumb are relative to Data.RootPath;
// FileMd5, when present, is the MD5 of the style's file.
struct StylesItem {
    std::int32_t Id = 0;
    std::string Sex;
    bool Default = false;
    std::string Thumb;
    std::string ThumbTmp;
    std::string RenderPath;
    std::string FileUrl;
    std::string FileMd5;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("id", self.Id);
        v("sex", self.Sex);
        v("defaultFlag", self.Default);
        v("thumbUrl", self.Thumb);
        v("thumbTmp", self.ThumbTmp);
        v("renderPath", self.RenderPath);
        v("fileUrl", self.FileUrl);
        v("fileMd5", self.FileMd5);
    }
};

// One editable part of the figure: Type "model", "facebs" or "texture" says
// how its styles reach the figure, RenderRelativePath where.
struct DetailElement {
    std::int32_t Id = 0;
    std::string Type;
    std::string RenderRelativePath;
    std::vector<std::shared_ptr<StylesItem>> Styles;
    std::vector<std::shared_ptr<ColorsItem>> Colors;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("id", self.Id);
        v("type", self.Type);
        v("renderRelativePath", self.RenderRelativePath);
        v("styles", self.Styles);
        v("colors", self.Colors);
    }
};

struct EyeElement : DetailElement {};
struct NoseElement : DetailElement {};
struct HairElement : DetailElement {};
struct MouthElement : DetailElement {};
struct BeardElement : DetailElement {};
struct EyebrowElement : DetailElement {};
struct EarElement : DetailElement {};
struct FaceshapeElement : DetailElement {};
struct GlassElement : DetailElement {};
struct PantsElement : DetailElement {};
struct UpperclothesElement : DetailElement {};
struct ShoesElement : DetailElement {};

struct HeadElements {
    std::shared_ptr<Nimbo::EyeElement> EyeElement;
    std::shared_ptr<Nimbo::NoseElement> NoseElement;
    std::shared_ptr<Nimbo::HairElement> HairElement;
    std::shared_ptr<Nimbo::MouthElement> MouthElement;
    std::shared_ptr<Nimbo::BeardElement> BeardElement;
    std::shared_ptr<Nimbo::EyebrowElement> EyebrowElement;
    std::shared_ptr<Nimbo::EarElement> EarElement;
    std::shared_ptr<Nimbo::FaceshapeElement> FaceshapeElement;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("eyeElement", self.EyeElement);
        v("noseElement", self.NoseElement);
        v("hairElement", self.HairElement);
        v("mouthElement", self.MouthElement);
        v("beardElement", self.BeardElement);
        v("eyebrowElement", self.EyebrowElement);
        v("earElement", self.EarElement);
        v("faceshapeElement", self.FaceshapeElement);
    }
};

struct ClothesElements {
    std::shared_ptr<Nimbo::GlassElement> GlassElement;
    std::shared_ptr<Nimbo::PantsElement> PantsElement;
    std::shared_ptr<Nimbo::UpperclothesElement> UpperclothesElement;
    std::shared_ptr<Nimbo::ShoesElement> ShoesElement;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("glassElement", self.GlassElement);
        v("pantsElement", self.PantsElement);
        v("upperclothesElement", self.UpperclothesElement);
        v("shoesElement", self.ShoesElement);
    }
};

struct Element {
    std::shared_ptr<Nimbo::HeadElements> HeadElements;
    std::shared_ptr<Nimbo::ClothesElements> ClothesElements;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("headElements", self.HeadElements);
        v("clothesElements", self.ClothesElements);
    }
};

// The choice made for one element.
struct RefsItem {
    std::int32_t ElementId = 0;
    std::optional<std::int32_t> StyleId;
    std::optional<std::int32_t> ColorId;

    friend bool operator==(const RefsItem&, const RefsItem&) = default;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("elementId", self.ElementId);
        v("styleId", self.StyleId, AvatarField::OmittedWhenAbsent);
        v("colorId", self.ColorId, AvatarField::OmittedWhenAbsent);
    }
};

// The catalogue and the wearer's saved figure (Component, its refs).
struct Data {
    std::optional<std::int32_t> Id;
    std::string Version;
    std::optional<std::string> Sex;
    std::string RootPath;
    std::string Description;
    std::vector<RefsItem> Component;
    std::shared_ptr<Nimbo::Element> Element;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("id", self.Id, AvatarField::OmittedWhenAbsent);
        v("version", self.Version);
        v("sex", self.Sex);
        v("rootPath", self.RootPath);
        v("description", self.Description);
        v("refs", self.Component);
        v("element", self.Element);
    }
};

// The catalogue reply; ResultCode "0" is success.
struct AvatarBean {
    std::string ResultCode;
    std::string Message;
    std::shared_ptr<Nimbo::Data> Data;
    std::int64_t Timestamp = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("resultCode", self.ResultCode);
        v("message", self.Message);
        v("Data", self.Data, AvatarField::OmittedWhenAbsent);
        v("timestamp", self.Timestamp);
    }
};

// The wearer's figure as it is edited and uploaded: at most one ref per
// element; the two snapshots are PNG files in Base64.
struct AvatarInfo {
    std::optional<std::int32_t> Id;
    std::vector<RefsItem> Refs;
    std::optional<std::string> Sex;
    std::optional<std::string> HeadPic;
    std::optional<std::string> BodyPic;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("id", self.Id);
        v("refs", self.Refs);
        v("sex", self.Sex);
        v("headPic", self.HeadPic);
        v("bodyPic", self.BodyPic);
    }
};

}  // namespace Nimbo
