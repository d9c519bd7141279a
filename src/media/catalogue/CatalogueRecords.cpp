/*
 * Turns the catalogue's JSON texts into records and date strings. ReadVideos and ReadPhotos share
 * ReadRecords and differ only in the fields their lambdas copy, while ReadDates walks the array
 * itself. Bad input is reported through the log and the result, without a parse exception.
 */
#include "media/catalogue/CatalogueRecords.h"

#include <nlohmann/json.hpp>

#include "framework/util/UniError.h"

namespace Nimbo {
namespace {

using Json = nlohmann::json;

// The answer as a JSON array, or none with the log line.
std::optional<Json> CatalogueArray(const Platform::JavaString& text, const char* call) {
    if (!text) {
        VadevFramework::UniError::Log("FileManager", call, "no answer; the list is empty");
        return std::nullopt;
    }
    // With exceptions turned off, broken text gives a discarded value, which is not an array
    // either, so the one test below covers both cases.
    Json parsed = Json::parse(*text, nullptr, false);
    if (!parsed.is_array()) {
        VadevFramework::UniError::Log("FileManager", call, "the answer is not a JSON array; the list is empty");
        return std::nullopt;
    }
    return parsed;
}

// A field that is absent or holds another kind of value gives none. The number 12 is not
// converted; only the text "12" is taken.
std::optional<std::string> Member(const Json& record, const char* name) {
    auto found = record.find(name);
    if (found == record.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// The caller names Record, and Fill is deduced from the lambda, which receives a default-made
// record to complete.
template <class Record, class Fill>
std::vector<Record> ReadRecords(const Platform::JavaString& text, const char* call, Fill fill) {
    std::vector<Record> records;
    auto array = CatalogueArray(text, call);
    if (!array) return records;
    for (const Json& element : *array) {
        // An array of object, 5, object gives two records, so a record's position may be lower
        // than its element's.
        if (!element.is_object()) continue;
        Record record;
        fill(element, record);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

// The members stay optional texts: duration and size are not parsed into numbers here.
std::vector<Video> ReadVideos(const Platform::JavaString& text, const char* call) {
    return ReadRecords<Video>(text, call, [](const Json& json, Video& video) {
        video.uri = Member(json, "uri");
        video.name = Member(json, "name");
        video.duration = Member(json, "duration");
        video.size = Member(json, "size");
        video.path = Member(json, "path");
        video.time = Member(json, "time");
    });
}

std::vector<Photo> ReadPhotos(const Platform::JavaString& text, const char* call) {
    return ReadRecords<Photo>(text, call, [](const Json& json, Photo& photo) {
        photo.time = Member(json, "time");
        photo.uri = Member(json, "uri");
        photo.filePath = Member(json, "filePath");
        photo.fileName = Member(json, "fileName");
        photo.size = Member(json, "size");
        photo.width = Member(json, "width");
        photo.height = Member(json, "height");
    });
}

// Keeps the order of the answer and any duplicates.
std::vector<std::string> ReadDates(const Platform::JavaString& text, const char* call) {
    std::vector<std::string> dates;
    auto array = CatalogueArray(text, call);
    if (!array) return dates;
    for (const Json& element : *array)
        if (element.is_string()) dates.push_back(element.get<std::string>());
    return dates;
}

}  // namespace Nimbo
