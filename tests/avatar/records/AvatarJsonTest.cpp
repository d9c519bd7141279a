/*
 * Fixes how the avatar records are read from JSON and written back: key names and order, defaults,
 * accepted conversions and the wording of errors. The sample texts are built from small to large,
 * a colour inside an element inside a catalogue, and run through two helpers, one comparing text
 * with text and one handing out the record. Malformed input is tested through the outermost reply
 * record, so an error has to carry the whole path down to the property.
 */
#include "avatar/records/AvatarJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "avatar/records/AvatarComponentRecords.h"
#include "avatar/records/AvatarRecords.h"

namespace {

using Nimbo::AvatarJson;

// A failed read comes back as a text starting with "error: ", which no sample equals, so the
// failed comparison prints the reason.
template <class Record>
std::string RoundTripOf(std::string_view text) {
    auto read = AvatarJson::Read<Record>(text);
    return read ? AvatarJson::Write(read.value()) : "error: " + read.error();
}

// Uses EXPECT because a fatal assertion needs a function returning void. After a failed read the
// caller gets a default record and goes on, so callers assert on pointers before following them.
template <class Record>
Record ReadOrFail(std::string_view text) {
    auto read = AvatarJson::Read<Record>(text);
    EXPECT_TRUE(read.ok()) << text << ": " << (read ? "" : read.error());
    return read ? read.TakeValue() : Record{};
}

// The samples are compared as text, so they must have the writer's exact key order and no white
// space. They are also initialised from top to bottom, so a sample has to stand below those it is
// built from.
const std::string kColor = R"({"id":3,"color":"red","argb":"#FF0000FF"})";
const std::string kStyle =
    R"({"id":7,"sex":"female","defaultFlag":true,"thumbUrl":"avatar/thumb_hair_01.png","thumbTmp":"t",)"
    R"("renderPath":"hair_01","fileUrl":"avatar/hair_01.bundle","fileMd5":"0123abcd"})";
const std::string kElement =
    R"({"id":7,"type":"model","renderRelativePath":"Hair_GRP","styles":[)" + kStyle + "],\"colors\":[" + kColor + "]}";
// One element is filled and the other seven are written as null, because the writer puts out a
// missing element as null and does not drop its key.
const std::string kHead = R"({"eyeElement":)" + kElement +
                          R"(,"noseElement":null,"hairElement":null,"mouthElement":null,"beardElement":null,)"
                          R"("eyebrowElement":null,"earElement":null,"faceshapeElement":null})";
const std::string kClothes =
    R"({"glassElement":null,"pantsElement":null,"upperclothesElement":)" + kElement + R"(,"shoesElement":null})";
// The second ref has no style or colour key, which is how the writer puts out absent ones; a null
// there would not come back the same.
const std::string kData = R"({"id":9,"version":"2","sex":"female","rootPath":"http://cloud/files/",)"
                          R"("description":"d","refs":[{"elementId":1,"styleId":101,"colorId":7},{"elementId":2}],)"
                          R"("element":{"headElements":)" +
                          kHead + R"(,"clothesElements":)" + kClothes + "}}";
const std::string kEye = R"({"elementId":1,"styleId":2,"colorId":3,"type":"facebs","renderRelativePath":"BS_Eye.",)"
                         R"("thumb":"t","renderPath":"01","fileUrl":"","fileMd5":"","color":"c","argb":"#000000"})";

TEST(AvatarJson, EveryRecordRoundTripsThroughItsJson) {
    struct Case {
        const char* record;
        std::string text;
        std::function<std::string(std::string_view)> roundTrip;
    };
    // Hair and Eyebrow look alike but differ in their colours: hair has a list of colour records,
    // eyebrow a list of plain texts. The figure's refs mix one with a colour and one without.
    const Case cases[] = {
        {"ColorsItem", kColor, RoundTripOf<Nimbo::ColorsItem>},
        {"StylesItem", kStyle, RoundTripOf<Nimbo::StylesItem>},
        {"DetailElement", kElement, RoundTripOf<Nimbo::DetailElement>},
        {"HeadElements", kHead, RoundTripOf<Nimbo::HeadElements>},
        {"ClothesElements", kClothes, RoundTripOf<Nimbo::ClothesElements>},
        {"Element", R"({"headElements":)" + kHead + R"(,"clothesElements":null})", RoundTripOf<Nimbo::Element>},
        {"RefsItem", R"({"elementId":1,"styleId":2,"colorId":3})", RoundTripOf<Nimbo::RefsItem>},
        {"Data", kData, RoundTripOf<Nimbo::Data>},
        {"AvatarBean", R"({"resultCode":"0","message":"ok","Data":)" + kData + R"(,"timestamp":1700000000000})",
         RoundTripOf<Nimbo::AvatarBean>},
        {"AvatarInfo",
         R"({"id":5,"refs":[{"elementId":1,"styleId":101},{"elementId":7,"styleId":701,"colorId":7001}],)"
         R"("sex":"male","headPic":"iVBORw0KGgo=","bodyPic":"iVBORw0KGgp="})",
         RoundTripOf<Nimbo::AvatarInfo>},
        {"Component", R"({"headElements":{"eye":)" + kEye + R"(,"nose":null}})", RoundTripOf<Nimbo::Component>},
        {"Eye", kEye, RoundTripOf<Nimbo::Eye>},
        {"Hair",
         R"({"id":7,"type":"model","renderRelativePath":"Hair_GRP","styles":[)" + kStyle + "],\"colors\":[" + kColor +
             "]}",
         RoundTripOf<Nimbo::Hair>},
        {"Eyebrow", R"({"id":6,"type":"texture","renderRelativePath":"eyebrow","styles":[],"colors":["#000000"]})",
         RoundTripOf<Nimbo::Eyebrow>},
    };
    for (const Case& c : cases) EXPECT_EQ(c.roundTrip(c.text), c.text) << c.record;
}

TEST(AvatarJson, WritesMissingValuesAsNullAndLeavesOutThoseOmittedWhenAbsent) {
    Nimbo::RefsItem colourOnly;
    colourOnly.ElementId = 5;
    colourOnly.ColorId = 7;
    Nimbo::AvatarInfo withoutId;
    withoutId.Refs = {Nimbo::RefsItem{5, std::nullopt, std::nullopt}, colourOnly};
    Nimbo::AvatarInfo notUtf8;
    notUtf8.Sex = "male";
    // The byte FF cannot occur in UTF-8. The writer replaces it with U+FFFD, the bytes EF BF BD
    // expected below, so an odd picture text does not make the write fail.
    notUtf8.HeadPic = std::string("a\xff");
    struct Case {
        const char* what;
        std::string written;
        std::string expected;
    };
    // The same idea is written differently per record: a figure without id has "id":null, while a
    // catalogue without id has no such key at all. A reply likewise leaves out Data, but a
    // catalogue keeps "element":null.
    const Case cases[] = {
        {"a ref without style and colour", AvatarJson::Write(Nimbo::RefsItem{5, std::nullopt, std::nullopt}),
         R"({"elementId":5})"},
        {"a ref with a colour only", AvatarJson::Write(colourOnly), R"({"elementId":5,"colorId":7})"},
        {"a figure without id", AvatarJson::Write(withoutId),
         R"({"id":null,"refs":[{"elementId":5},{"elementId":5,"colorId":7}],"sex":null,"headPic":null,"bodyPic":null})"},
        {"bytes that are not UTF-8", AvatarJson::Write(notUtf8),
         "{\"id\":null,\"refs\":[],\"sex\":\"male\",\"headPic\":\"a\xEF\xBF\xBD\",\"bodyPic\":null}"},
        {"a reply without data", AvatarJson::Write(Nimbo::AvatarBean{}),
         R"({"resultCode":"","message":"","timestamp":0})"},
        {"a catalogue without figure id", AvatarJson::Write(Nimbo::Data{}),
         R"({"version":"","sex":null,"rootPath":"","description":"","refs":[],"element":null})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.what;
}

TEST(AvatarJson, ReadsKeysExactlyFirstThenWithoutRegardToCase) {
    // Neither key has the writer's spelling, "resultCode" and "Data", so both are found only by
    // ignoring case.
    const auto lowerData = ReadOrFail<Nimbo::AvatarBean>(R"({"ResultCode":"0","data":{"version":"3"}})");
    EXPECT_EQ(lowerData.ResultCode, "0");
    ASSERT_TRUE(lowerData.Data);
    EXPECT_EQ(lowerData.Data->Version, "3");

    // The exact spelling stands between two others, so the expected "0" can come neither from
    // taking the first match, "1", nor the last, "2".
    const auto both = ReadOrFail<Nimbo::AvatarBean>(R"({"resultcode":"1","resultCode":"0","RESULTCODE":"2"})");
    EXPECT_EQ(both.ResultCode, "0");

    // Unknown keys are placed at the top, in an element and in a style, with nested values, to
    // show that they are skipped at each of these depths.
    const auto unknown = ReadOrFail<Nimbo::AvatarBean>(
        R"({"resultCode":"0","extra":{"deep":[1,{"x":null}]},"Data":{"element":{"headElements":)"
        R"({"eyeElement":{"id":1,"newField":true,"styles":[{"id":101,"future":[]}]}}}}})");
    // The chain stops at the first missing link, so a failed read does not lead to following a
    // null pointer.
    ASSERT_TRUE(unknown.Data && unknown.Data->Element && unknown.Data->Element->HeadElements);
    const auto& eye = unknown.Data->Element->HeadElements->EyeElement;
    ASSERT_TRUE(eye);
    ASSERT_EQ(eye->Styles.size(), 1u);
    EXPECT_EQ(eye->Styles[0]->Id, 101);
}

TEST(AvatarJson, NullsAndMissingKeysKeepTheDefaults) {
    // A null inside the list is not dropped: it becomes a default ref, so two entries are
    // expected. In the first, the null style stays absent while the colour 4 is kept.
    const auto bean = ReadOrFail<Nimbo::AvatarBean>(
        R"({"resultCode":null,"Data":{"id":null,"sex":null,"refs":[{"elementId":3,"styleId":null,"colorId":4},null]}})");
    EXPECT_EQ(bean.ResultCode, "");
    EXPECT_EQ(bean.Timestamp, 0);
    ASSERT_TRUE(bean.Data);
    EXPECT_FALSE(bean.Data->Id);
    EXPECT_FALSE(bean.Data->Sex);
    EXPECT_FALSE(bean.Data->Element);
    ASSERT_EQ(bean.Data->Component.size(), 2u);
    EXPECT_EQ(bean.Data->Component[0], (Nimbo::RefsItem{3, std::nullopt, 4}));
    EXPECT_EQ(bean.Data->Component[1], (Nimbo::RefsItem{}));

    // A null value and a missing key give the same result, no Data.
    EXPECT_FALSE(ReadOrFail<Nimbo::AvatarBean>(R"({"Data":null})").Data);
    EXPECT_FALSE(ReadOrFail<Nimbo::AvatarBean>(R"({"resultCode":"0"})").Data);
}

TEST(AvatarJson, ValuesOfNeighbouringKindsAreTaken) {
    // The number 0 becomes the text "0", the text "17" the number 17, and 3.0 the whole number 3.
    // A flag may be a number, where 1 is true and 0 false, or a text such as "True".
    const auto bean = ReadOrFail<Nimbo::AvatarBean>(
        R"({"resultCode":0,"timestamp":"17","Data":{"id":3.0,"element":{"headElements":{"eyeElement":)"
        R"({"id":"1","styles":[{"id":1,"defaultFlag":1},{"id":2,"defaultFlag":"True"},{"id":3,"defaultFlag":0}]}}}}})");
    EXPECT_EQ(bean.ResultCode, "0");
    EXPECT_EQ(bean.Timestamp, 17);
    ASSERT_TRUE(bean.Data);
    EXPECT_EQ(bean.Data->Id, 3);
    const auto& eye = bean.Data->Element->HeadElements->EyeElement;
    EXPECT_EQ(eye->Id, 1);
    EXPECT_TRUE(eye->Styles[0]->Default);
    EXPECT_TRUE(eye->Styles[1]->Default);
    EXPECT_FALSE(eye->Styles[2]->Default);
}

TEST(AvatarJson, HostileJsonFailsWithThePathOfTheProperty) {
    // Twenty thousand nested lists under a key the record does not know: the text is valid JSON,
    // so the reader must skip it without running out of stack.
    const std::string deep = std::string(R"({"unknown":)") + std::string(20000, '[') + std::string(20000, ']') + "}";
    struct Case {
        std::string text;
        const char* reason;  // empty: reads
    };
    // The numbers sit just past the limits: 4294967296 is 2 to the 32nd, -2147483649 is one below
    // the smallest 32-bit int, and 18446744073709551615 is one less than 2 to the 64th, beyond a
    // signed 64-bit value. A fraction has its own reason, and 1e300 is whole but too large. List
    // positions count from 0, so a bad second ref is reported at [1].
    const Case cases[] = {
        {"", "the text is not JSON"},
        {"{", "the text is not JSON"},
        {"{\"message\":\"\xff\"}", "the text is not JSON"},
        {"[]", "the JSON is not an object"},
        {"null", "the JSON is not an object"},
        {"\"Data\"", "the JSON is not an object"},
        {R"({"resultCode":{}})", "resultCode: not a text"},
        {R"({"message":[1]})", "message: not a text"},
        {R"({"timestamp":1.5})", "timestamp: not a whole number"},
        {R"({"timestamp":1e300})", "timestamp: out of range"},
        {R"({"timestamp":18446744073709551615})", "timestamp: out of range"},
        {R"({"timestamp":true})", "timestamp: not a number"},
        {R"({"Data":{"id":4294967296}})", "Data: id: out of range"},
        {R"({"Data":{"id":-2147483649}})", "Data: id: out of range"},
        {R"({"Data":{"id":"12x"}})", "Data: id: not a number"},
        {R"({"Data":7})", "Data: not an object"},
        {R"({"Data":{"element":[]}})", "Data: element: not an object"},
        {R"({"Data":{"refs":{}}})", "Data: refs: not a list"},
        {R"({"Data":{"refs":[7]}})", "Data: refs: [0]: not an object"},
        {R"({"Data":{"refs":[{"elementId":1},{"elementId":"x"}]}})", "Data: refs: [1]: elementId: not a number"},
        {R"({"Data":{"element":{"clothesElements":{"shoesElement":{"styles":[{"defaultFlag":"yes"}]}}}}})",
         "Data: element: clothesElements: shoesElement: styles: [0]: defaultFlag: not a flag"},
        {R"({"Data":{"element":{"headElements":{"hairElement":{"colors":[{"argb":{}}]}}}}})",
         "Data: element: headElements: hairElement: colors: [0]: argb: not a text"},
        {deep, ""},
    };
    for (const Case& c : cases) {
        const auto read = AvatarJson::Read<Nimbo::AvatarBean>(c.text);
        // The deeply nested text is over 40,000 characters long; a failure message shows its first
        // 80.
        const std::string shown = c.text.substr(0, 80);
        if (*c.reason == '\0') {
            EXPECT_TRUE(read.ok()) << shown;
        } else {
            // A read that succeeds by mistake ends the test here, before its error is asked for.
            ASSERT_FALSE(read.ok()) << shown;
            EXPECT_EQ(read.error(), c.reason) << shown;
        }
    }
}

}  // namespace
