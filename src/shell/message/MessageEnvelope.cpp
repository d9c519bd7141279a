#include "shell/message/MessageEnvelope.h"

#include <utility>

namespace Nimbo {

// The parser's event handler. It follows the nesting, notes the entries of
// the outermost object and hands the events of its "data" value to the
// parser's own tree builder, so that this value comes out exactly as a full
// parse makes it. Nothing else is kept.
class MessageEnvelope::Reader {
public:
    using Json = MessageJson;
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

    explicit Reader(MessageEnvelope& out) : m_Out(out) {}

    bool null() {
        return Value([](Builder& builder) { builder.null(); });
    }
    bool boolean(bool value) {
        return Value([value](Builder& builder) { builder.boolean(value); });
    }
    bool number_integer(Json::number_integer_t value) {
        return Value([value](Builder& builder) { builder.number_integer(value); });
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Value([value](Builder& builder) { builder.number_unsigned(value); });
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Value([value, &text](Builder& builder) { builder.number_float(value, text); });
    }
    bool string(Json::string_t& value) {
        if (m_Depth == 1 && m_Key == Key::Type) {
            m_Out.m_Type = std::move(value);
            return true;
        }
        return Value([&value](Builder& builder) { builder.string(value); });
    }
    bool binary(Json::binary_t& value) {
        return Value([&value](Builder& builder) { builder.binary(value); });
    }

    bool start_object(std::size_t size) {
        if (m_Depth == 0) m_Out.m_IsObject = true;
        StartValue();
        if (m_Builder) m_Builder->start_object(size);
        ++m_Depth;
        return true;
    }
    bool key(Json::string_t& name) {
        if (m_Builder) return m_Builder->key(name);
        if (m_Depth == 1) {
            m_Out.m_HasEntries = true;
            m_Key = name == "type" ? Key::Type : name == "data" ? Key::Data : Key::Other;
            if (m_Key != Key::Type) m_Out.m_HasEntriesBesidesType = true;
        }
        return true;
    }
    bool end_object() {
        return EndContainer([](Builder& builder) { builder.end_object(); });
    }
    bool start_array(std::size_t size) {
        StartValue();
        if (m_Builder) m_Builder->start_array(size);
        ++m_Depth;
        return true;
    }
    bool end_array() {
        return EndContainer([](Builder& builder) { builder.end_array(); });
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
        if (const auto* malformed = dynamic_cast<const Json::parse_error*>(&error)) {
            m_Out.m_Verdict = Verdict::Malformed;
            m_Out.m_ErrorByte = malformed->byte;
        } else {
            m_Out.m_Verdict = Verdict::NumberOutOfRange;
        }
        return false;
    }

private:
    // The key of the outermost object whose value comes next.
    enum class Key { Type, Data, Other };

    // At depth 1 a value of the outermost object begins: a later value of a
    // key replaces an earlier one.
    void StartValue() {
        if (m_Depth != 1) return;
        if (m_Key == Key::Type) m_Out.m_Type.reset();
        if (m_Key != Key::Data) return;
        m_Out.m_HasData = true;
        m_Out.m_Data = Json();
        m_Builder.emplace(m_Out.m_Data);
    }
    void EndOfValue() {
        if (m_Depth == 1) m_Builder.reset();
    }
    template <class Event>
    bool Value(Event&& toBuilder) {
        StartValue();
        if (m_Builder) toBuilder(*m_Builder);
        EndOfValue();
        return true;
    }
    template <class Event>
    bool EndContainer(Event&& toBuilder) {
        --m_Depth;
        if (m_Builder) toBuilder(*m_Builder);
        EndOfValue();
        return true;
    }

    MessageEnvelope& m_Out;
    int m_Depth = 0;
    Key m_Key = Key::Other;
    std::optional<Builder> m_Builder;
};

MessageEnvelope MessageEnvelope::Read(const std::string& text) {
    MessageEnvelope envelope;
    Reader reader(envelope);
    MessageJson::sax_parse(text, &reader);
    return envelope;
}

}  // namespace Nimbo
