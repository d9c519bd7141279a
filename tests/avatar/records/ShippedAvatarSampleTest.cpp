/*
 * Checks that the shipped default figures fit the shipped sample catalogue. Styles and colours are
 * first indexed by id together with the element that owns them; then each ref of the male and
 * female figure is looked up there. A ref must name a default style of its own element that suits
 * the figure's sex, and a colour, if it has one, of that same element.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "avatar/records/AvatarCatalogue.h"
#include "avatar/records/AvatarJson.h"

namespace {

// Opened as binary so the bytes arrive unchanged. A file that cannot be opened fails the
// expectation with its path and gives an empty text, which then fails to read as JSON.
std::string ReadShipped(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The local cloud's sample catalogue and the app's default figures, as the
// host loads them with no configuration.
TEST(ShippedAvatarSample, TheDefaultFiguresDressInTheSampleCatalogue) {
    auto bean = Nimbo::AvatarCatalogue::Read(ReadShipped(NIMBO_LOCAL_CLOUD_DIR "/avatar/figures.json"));
    ASSERT_TRUE(bean.ok()) << bean.error();
    std::map<int, std::shared_ptr<Nimbo::DetailElement>> elementOfStyle, elementOfColor;
    std::map<int, std::shared_ptr<Nimbo::StylesItem>> styles;
    for (const auto& element : Nimbo::AvatarCatalogue::InIndexOrder(*bean.value()->Data->Element)) {
        for (const auto& style : element->Styles) {
            elementOfStyle[style->Id] = element;
            styles[style->Id] = style;
        }
        for (const auto& color : element->Colors) elementOfColor[color->Id] = element;
    }
    for (const char* sex : {"male", "female"}) {
        const std::string path = std::string(NIMBO_ASSETS_DIR "/Resources/InitInfo/") + sex + "Init.json";
        auto figure = Nimbo::AvatarJson::Read<Nimbo::AvatarInfo>(ReadShipped(path));
        ASSERT_TRUE(figure.ok()) << path << ": " << figure.error();
        EXPECT_EQ(figure.value().Refs.size(), Nimbo::AvatarCatalogue::kElementCount) << sex;
        for (const auto& ref : figure.value().Refs) {
            // Asserted first because the lines below follow the style id and use operator[], which
            // would insert a null entry for an unknown id.
            ASSERT_TRUE(ref.StyleId && styles.contains(*ref.StyleId)) << sex << " element " << ref.ElementId;
            EXPECT_EQ(elementOfStyle[*ref.StyleId]->Id, ref.ElementId) << sex;
            const std::string& styleSex = styles[*ref.StyleId]->Sex;
            // A style marked "female" is refused for the male figure, while one marked neither
            // "male" nor "female" suits both.
            EXPECT_TRUE(styleSex == sex || (styleSex != "male" && styleSex != "female")) << sex << *ref.StyleId;
            EXPECT_TRUE(styles[*ref.StyleId]->Default) << sex << " " << *ref.StyleId;
            // A ref may go without a colour, unlike a style.
            if (ref.ColorId) {
                ASSERT_TRUE(elementOfColor.contains(*ref.ColorId)) << sex << " colour " << *ref.ColorId;
                EXPECT_EQ(elementOfColor[*ref.ColorId]->Id, ref.ElementId) << sex;
            }
        }
    }
}

}  // namespace
