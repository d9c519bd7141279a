#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "avatar/records/AvatarRecords.h"

namespace Nimbo {

// A second shape of the catalogue's element records, in which a reply may
// come: mapped by the same rules as AvatarRecords.h, used by nothing else.

// A head element given with its choice and its style's facts in one record.
struct ChosenFaceElement : RefsItem {
    std::string Type;
    std::string RenderRelativePath;
    std::string Thumb;
    std::string RenderPath;
    std::string FileUrl;
    std::string FileMd5;
    std::string Color;
    std::string Argb;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        RefsItem::Fields(self, v);
        v("type", self.Type);
        v("renderRelativePath", self.RenderRelativePath);
        v("thumb", self.Thumb);
        v("renderPath", self.RenderPath);
        v("fileUrl", self.FileUrl);
        v("fileMd5", self.FileMd5);
        v("color", self.Color);
        v("argb", self.Argb);
    }
};

struct Eye : ChosenFaceElement {};
struct Nose : ChosenFaceElement {};

struct Head {
    std::shared_ptr<Nimbo::Eye> Eye;
    std::shared_ptr<Nimbo::Nose> Nose;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("eye", self.Eye);
        v("nose", self.Nose);
    }
};

struct Component {
    std::shared_ptr<Nimbo::Head> Head;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("headElements", self.Head);
    }
};

// An element with its styles; ColorT is ColorsItem or, for some elements, a
// colour text.
template <class ColorT>
struct StyledElement {
    std::int32_t Id = 0;
    std::string Type;
    std::string RenderRelativePath;
    std::vector<std::shared_ptr<StylesItem>> Styles;
    std::vector<ColorT> Colors;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("id", self.Id);
        v("type", self.Type);
        v("renderRelativePath", self.RenderRelativePath);
        v("styles", self.Styles);
        v("colors", self.Colors);
    }
};

struct Hair : StyledElement<std::shared_ptr<ColorsItem>> {};
struct Glass : StyledElement<std::shared_ptr<ColorsItem>> {};
struct Upperclothes : StyledElement<std::shared_ptr<ColorsItem>> {};
struct Pants : StyledElement<std::shared_ptr<ColorsItem>> {};
struct Eyebrow : StyledElement<std::string> {};
struct Ear : StyledElement<std::string> {};
struct Mouth : StyledElement<std::string> {};
struct Beard : StyledElement<std::string> {};
struct Faceshape : StyledElement<std::string> {};
struct Shoes : StyledElement<std::string> {};

}  // namespace Nimbo
