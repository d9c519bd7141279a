/*
 * Turns a fixed table of elements into a complete catalogue reply. A counter over the rows
 * supplies the element ids, and the style ids, colour ids and file names are all computed from it.
 * The type of a row decides which files its styles name and whether it gets a colour. Each call
 * builds a fresh object, so a test can change its copy freely.
 */
#include "avatar/support/AvatarCatalogueJson.h"

#include <string>

namespace NimboTest {

nlohmann::json AvatarCatalogueJson() {
    struct Row {
        const char* group;
        const char* key;
        const char* type;
        const char* render;
    };
    // The position of a row is its element id, so inserting or moving a row renumbers everything
    // after it. Hair is the seventh row: element 7, styles 701 and 702, colour 7001.
    static const Row kRows[] = {
        {"headElements", "eyeElement", "facebs", "BS_Eye."},
        {"headElements", "noseElement", "facebs", "BS_Nose."},
        {"headElements", "mouthElement", "facebs", "BS_Mouth."},
        {"headElements", "faceshapeElement", "facebs", "BS_Face."},
        {"headElements", "earElement", "facebs", "BS_Ear."},
        {"headElements", "eyebrowElement", "texture", "eyebrow"},
        {"headElements", "hairElement", "model", "Hair_GRP"},
        {"headElements", "beardElement", "texture", "beard"},
        {"clothesElements", "glassElement", "model", "Glasses_GRP"},
        {"clothesElements", "upperclothesElement", "model", "Cloth_GRP"},
        {"clothesElements", "pantsElement", "model", "Pants_GRP"},
        {"clothesElements", "shoesElement", "model", "Shoes_GRP"},
    };
    nlohmann::json element = nlohmann::json::object();
    int id = 0;
    for (const Row& row : kRows) {
        ++id;
        const std::string type = row.type;
        nlohmann::json styles = nlohmann::json::array();
        for (int n = 1; n <= 2; ++n) {
            const std::string number = "0" + std::to_string(n);
            // Stays empty for "facebs" rows: those styles are blend shapes of the body mesh and
            // have no file to fetch.
            std::string file;
            if (type == "texture") file = "avatar/" + std::string(row.render) + "_" + number + ".png";
            if (type == "model") file = "avatar/style" + std::to_string(id) + "_" + number + ".bundle";
            // For a model the render path is the file's base name, so style 701 has "style7_01"
            // and "avatar/style7_01.bundle". For the other types it is the bare number, which
            // completes the row's prefix: "BS_Eye." and "01" give the shape name "BS_Eye.01".
            styles.push_back({{"id", 100 * id + n},
                              {"sex", nullptr},
                              {"defaultFlag", n == 1},
                              {"thumbUrl", "avatar/thumb_" + std::to_string(100 * id + n) + ".png"},
                              {"renderPath", type == "model" ? "style" + std::to_string(id) + "_" + number : number},
                              {"fileUrl", file}});
        }
        nlohmann::json colors = nlohmann::json::array();
        if (type == "model") colors.push_back({{"id", 1000 * id + 1}, {"color", "white"}, {"argb", "#FFFFFFFF"}});
        element[row.group][row.key] = {
            {"id", id}, {"type", row.type}, {"renderRelativePath", row.render}, {"styles", styles}, {"colors", colors}};
    }
    return {{"resultCode", "0"},
            {"message", "ok"},
            {"Data",
             {{"version", "1"},
              {"sex", nullptr},
              {"rootPath", "http://cloud.test/files/"},
              {"description", "sample"},
              {"refs", nlohmann::json::array()},
              {"element", element}}},
            {"timestamp", 1700000000000}};
}

}  // namespace NimboTest
