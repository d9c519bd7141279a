/*
 * Maps JSON to and from the avatar records through the property list that each record gives in
 * Fields. Read parses the text and passes an AvatarFieldReader to Fields, which picks a
 * ReadAvatarValue overload by property type; nested records come back through ReadAvatarRecord.
 * Write mirrors this with AvatarFieldWriter and WriteAvatarValue. Failures inside travel as
 * AvatarReadFailure, gain a piece of path at each level, and become an Error in Read.
 */
#include "avatar/records/AvatarJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "avatar/records/AvatarComponentRecords.h"
#include "avatar/records/AvatarRecords.h"
#include "engine/base/CompactJson.h"

namespace Nimbo {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Thrown by the value readers with a bare reason; the list and field readers catch it and rethrow
// it with their index or key in front.
struct AvatarReadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Folds ASCII letters only, whatever the locale; other bytes, including those of UTF-8 sequences,
// must match exactly.
bool AvatarEqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The result points into the object and lives no longer than it. Json keeps its keys sorted, so
// the first loose match is the first in byte order, not in the text: for "id", "ID" wins over
// "Id".
const Json* FindAvatarKey(const Json& object, const char* key) {
    if (auto exact = object.find(key); exact != object.end()) return &*exact;
    for (const auto& item : object.items())
        if (AvatarEqualsIgnoringCase(item.key(), key)) return &item.value();
    return nullptr;
}

template <class Integer>
Integer ReadAvatarInteger(const Json& value) {
    using Limits = std::numeric_limits<Integer>;
    // is_number_integer also holds for unsigned values, so these are excluded here and compared as
    // uint64 below; a value above the int64 range would otherwise wrap. A number that fails its
    // range test falls through to the final throw.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto read = value.get<std::int64_t>();
        if (read >= Limits::min() && read <= Limits::max()) return static_cast<Integer>(read);
    } else if (value.is_number_unsigned()) {
        const auto read = value.get<std::uint64_t>();
        if (read <= static_cast<std::uint64_t>(Limits::max())) return static_cast<Integer>(read);
    } else if (value.is_number_float()) {
        // Whole numbers written with a fraction part ("3.0") read as integers.
        const double read = value.get<double>();
        if (!std::isfinite(read) || read != std::trunc(read)) throw AvatarReadFailure("not a whole number");
        // The upper bound is taken as -low because the largest int64 has no exact double, while
        // 2^63 has. For int32, -low is 2147483648, so 2147483647.0 passes and 2147483648.0 is out
        // of range.
        const double low = static_cast<double>(Limits::min());
        if (read >= low && read < -low) return static_cast<Integer>(read);
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        Integer read{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        // from_chars stops at the first character it can't use, so the end must be checked too:
        // "12px" reads 12 but is refused. Leading spaces and a plus sign are refused as well, and
        // a text that overflows reports "not a number".
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return read;
        throw AvatarReadFailure("not a number");
    } else {
        throw AvatarReadFailure("not a number");
    }
    throw AvatarReadFailure("out of range");
}

template <class Record>
void ReadAvatarRecord(const Json& object, Record& record);
// Declared ahead for the list overload, whose items may be plain records such as RefsItem. Texts,
// optionals, pointers and lists are classes too, but their own overloads win, being non-template
// or more specialised.
template <class R>
requires std::is_class_v<R>
void ReadAvatarValue(const Json& value, R& field);

void ReadAvatarValue(const Json& value, std::string& field) {
    if (value.is_string())
        field = value.get<std::string>();
    else if (value.is_number() || value.is_boolean())
        field = value.dump();
    else
        throw AvatarReadFailure("not a text");
}
void ReadAvatarValue(const Json& value, std::int32_t& field) { field = ReadAvatarInteger<std::int32_t>(value); }
void ReadAvatarValue(const Json& value, std::int64_t& field) { field = ReadAvatarInteger<std::int64_t>(value); }
void ReadAvatarValue(const Json& value, bool& field) {
    if (value.is_boolean()) {
        field = value.get<bool>();
    } else if (value.is_number()) {
        // A number other than 0 counts as true, 0.5 included; a text such as "1" is not accepted.
        field = value.get<double>() != 0;
    } else if (value.is_string() && AvatarEqualsIgnoringCase(value.get_ref<const std::string&>(), "true")) {
        field = true;
    } else if (value.is_string() && AvatarEqualsIgnoringCase(value.get_ref<const std::string&>(), "false")) {
        field = false;
    } else {
        throw AvatarReadFailure("not a flag");
    }
}
template <class T>
void ReadAvatarValue(const Json& value, std::optional<T>& field) {
    // Read into a local first, so a failure leaves the field as it was. A null in the JSON never
    // gets here from a property, since AvatarFieldReader returns before the call.
    T read{};
    ReadAvatarValue(value, read);
    field = std::move(read);
}
template <class R>
void ReadAvatarValue(const Json& value, std::shared_ptr<R>& field) {
    auto read = std::make_shared<R>();
    ReadAvatarRecord(value, *read);
    field = std::move(read);
}
template <class T>
void ReadAvatarValue(const Json& value, std::vector<T>& field) {
    if (!value.is_array()) throw AvatarReadFailure("not a list");
    field.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        T read{};
        try {
            // A null item keeps its place as a default value: a null pointer for a shared record,
            // which AvatarCatalogue::Check later refuses, or an empty text.
            if (!value[i].is_null()) ReadAvatarValue(value[i], read);
        } catch (const AvatarReadFailure& failure) {
            throw AvatarReadFailure("[" + std::to_string(i) + "]: " + failure.what());
        }
        field.push_back(std::move(read));
    }
}
template <class R>
requires std::is_class_v<R>
void ReadAvatarValue(const Json& value, R& field) { ReadAvatarRecord(value, field); }

// Fills a record's properties from the members of a JSON object.
class AvatarFieldReader {
public:
    explicit AvatarFieldReader(const Json& object) : m_Object(object) {}

    // Fields hands the same arguments to reader and writer, so the kind is accepted here although
    // both kinds read alike.
    template <class T>
    void operator()(const char* key, T& field, AvatarField = AvatarField::Ordinary) {
        const Json* value = FindAvatarKey(m_Object, key);
        if (!value || value->is_null()) return;
        try {
            ReadAvatarValue(*value, field);
        } catch (const AvatarReadFailure& failure) {
            // Builds the path from the inside out: a bad id in the third style gives "id: not a
            // number", then "[2]: id: not a number", then "styles: [2]: id: not a number".
            throw AvatarReadFailure(std::string(key) + ": " + failure.what());
        }
    }

private:
    const Json& m_Object;
};

// Fields deduces Self, so a single property list serves this mutable record and the const one in
// WriteAvatarRecord, and a derived record such as EyeElement uses the list it inherits.
template <class Record>
void ReadAvatarRecord(const Json& object, Record& record) {
    if (!object.is_object()) throw AvatarReadFailure("not an object");
    AvatarFieldReader reader(object);
    Record::Fields(record, reader);
}

template <class Record>
OrderedJson WriteAvatarRecord(const Record& record);
template <class R>
requires std::is_class_v<R> OrderedJson WriteAvatarValue(const R& field);

OrderedJson WriteAvatarValue(const std::string& field) { return field; }
OrderedJson WriteAvatarValue(std::int32_t field) { return field; }
OrderedJson WriteAvatarValue(std::int64_t field) { return field; }
OrderedJson WriteAvatarValue(bool field) { return field; }
template <class T>
OrderedJson WriteAvatarValue(const std::optional<T>& field) {
    return field ? WriteAvatarValue(*field) : OrderedJson(nullptr);
}
template <class R>
OrderedJson WriteAvatarValue(const std::shared_ptr<R>& field) {
    return field ? WriteAvatarRecord(*field) : OrderedJson(nullptr);
}
template <class T>
OrderedJson WriteAvatarValue(const std::vector<T>& field) {
    OrderedJson list = OrderedJson::array();
    // Null records in a list are written as null, so positions survive a round trip.
    for (const T& item : field) list.push_back(WriteAvatarValue(item));
    return list;
}
template <class R>
requires std::is_class_v<R> OrderedJson WriteAvatarValue(const R& field) { return WriteAvatarRecord(field); }

template <class T>
bool AvatarHasValue(const std::optional<T>& field) {
    return field.has_value();
}
template <class T>
bool AvatarHasValue(const std::shared_ptr<T>& field) {
    return field != nullptr;
}
// The fallback for types without an absent state: a plain text or number counts as present even
// when empty or 0, so it would be written whatever its kind.
template <class T>
bool AvatarHasValue(const T&) {
    return true;
}

// Writes a record's properties, in order, as the members of a JSON object.
class AvatarFieldWriter {
public:
    explicit AvatarFieldWriter(OrderedJson& object) : m_Object(object) {}

    template <class T>
    void operator()(const char* key, const T& field, AvatarField kind = AvatarField::Ordinary) {
        if (kind == AvatarField::OmittedWhenAbsent && !AvatarHasValue(field)) return;
        // OrderedJson keeps insertion order, so the order of calls in Fields is the order of keys
        // in the text. A RefsItem with element 3, no style and colour 5 becomes
        // {"elementId":3,"colorId":5}.
        m_Object[key] = WriteAvatarValue(field);
    }

private:
    OrderedJson& m_Object;
};

template <class Record>
OrderedJson WriteAvatarRecord(const Record& record) {
    OrderedJson object = OrderedJson::object();
    AvatarFieldWriter writer(object);
    Record::Fields(record, writer);
    return object;
}

}  // namespace

template <class Record>
Engine::ErrorOr<Record> AvatarJson::Read(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw, and
    // this must be tested before the document is used.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return Engine::Error{"the text is not JSON"};
    if (!document.is_object()) return Engine::Error{"the JSON is not an object"};
    try {
        Record record;
        ReadAvatarRecord(document, record);
        return record;
    } catch (const AvatarReadFailure& failure) {
        return Engine::Error{failure.what()};
    }
}

template <class Record>
std::string AvatarJson::Write(const Record& record) {
    return Engine::CompactJson(WriteAvatarRecord(record));
}

// The template bodies are visible only in this file, so other files can link Read and Write only
// for the types instantiated below. A new record type needs its own entry in the list.
#define NIMBO_AVATAR_JSON(Record)                                                     \
    template Engine::ErrorOr<Record> AvatarJson::Read<Record>(std::string_view text); \
    template std::string AvatarJson::Write<Record>(const Record& record);

NIMBO_AVATAR_JSON(AvatarBean)
NIMBO_AVATAR_JSON(Data)
NIMBO_AVATAR_JSON(Element)
NIMBO_AVATAR_JSON(HeadElements)
NIMBO_AVATAR_JSON(ClothesElements)
NIMBO_AVATAR_JSON(DetailElement)
NIMBO_AVATAR_JSON(StylesItem)
NIMBO_AVATAR_JSON(ColorsItem)
NIMBO_AVATAR_JSON(RefsItem)
NIMBO_AVATAR_JSON(AvatarInfo)
NIMBO_AVATAR_JSON(Component)
NIMBO_AVATAR_JSON(Head)
NIMBO_AVATAR_JSON(Eye)
NIMBO_AVATAR_JSON(Nose)
NIMBO_AVATAR_JSON(Hair)
NIMBO_AVATAR_JSON(Glass)
NIMBO_AVATAR_JSON(Upperclothes)
NIMBO_AVATAR_JSON(Pants)
NIMBO_AVATAR_JSON(Eyebrow)
NIMBO_AVATAR_JSON(Ear)
NIMBO_AVATAR_JSON(Mouth)
NIMBO_AVATAR_JSON(Beard)
NIMBO_AVATAR_JSON(Faceshape)
NIMBO_AVATAR_JSON(Shoes)

#undef NIMBO_AVATAR_JSON

}  // namespace Nimbo
