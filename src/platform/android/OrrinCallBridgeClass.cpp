/*
 * Simulates a Java class that takes a JSON request, routes it by name and returns a boxed Java
 * object. onOrrinCall validates and records the request, picks a handler and wraps its result in a
 * JavaBox; the converter methods later open that box and give back the plain value. The device's
 * service table and its record of requests are reached through WithDevice, and the handlers run
 * after that call has returned. Failures surface as the Java exceptions a caller would see on the
 * phone.
 */
#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"
#include "platform/android/AvatarRecorder.h"
#include "platform/android/OfflineRecogniser.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kOrrinCallBridgeClass = "com.quorvel.orrincallbridge.OrrinCallBridge";

// A value boxed as a Java object (java.lang.Boolean, Integer, String, …).
class JavaBox : public JavaInstance {
public:
    // The base class is initialised before m_Value, so BoxClass still reads the value before it is
    // moved from.
    explicit JavaBox(JavaValue value) : JavaInstance(BoxClass(value)), m_Value(std::move(value)) {}
    const JavaValue& Value() const { return m_Value; }

private:
    // Whatever none of the tests recognise, null included, is reported as a plain Object;
    // onOrrinCall never boxes a null.
    static std::string BoxClass(const JavaValue& value) {
        if (value.As<bool>()) return "java.lang.Boolean";
        if (value.As<std::int32_t>()) return "java.lang.Integer";
        if (value.As<std::int64_t>()) return "java.lang.Long";
        if (value.As<float>()) return "java.lang.Float";
        if (value.As<double>()) return "java.lang.Double";
        if (value.As<std::string>()) return "java.lang.String";
        return "java.lang.Object";
    }
    JavaValue m_Value;
};

// A request must be {"name": String, "args": [String…], "callback": {"name", "method", "param"}}.
nlohmann::json ParseRequest(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so is
    // refused by the next test.
    nlohmann::json request = nlohmann::json::parse(text, nullptr, false);
    if (!request.is_object()) throw JavaException::Json("the request is not a JSON object");
    auto name = request.find("name");
    if (name == request.end() || !name->is_string()) throw JavaException::Json("the request has no \"name\" string");
    auto args = request.find("args");
    if (args == request.end() || !args->is_array()) throw JavaException::Json("the request has no \"args\" array");
    for (const auto& arg : *args)
        if (!arg.is_string()) throw JavaException::Json("an \"args\" entry is not a string");
    // Only the presence of the callback object is checked here; its fields are left to the service
    // that reads them.
    auto callback = request.find("callback");
    if (callback == request.end() || !callback->is_object())
        throw JavaException::Json("the request has no \"callback\" object");
    return request;
}

// The box behind an object argument, or the exception Java would throw.
const JavaValue& Unboxed(const std::shared_ptr<JavaInstance>& object, const std::string& method) {
    if (!object) throw JavaException::NullPointer(method + " of null");
    const auto* box = dynamic_cast<const JavaBox*>(object.get());
    if (!box) throw JavaException("java.lang.ClassCastException", object->ClassName() + " in " + method);
    return box->Value();
}

// A converter from a boxed result to a primitive or String.
template <class T>
JavaClassDef::StaticMethod Converter(std::string method) {
    // Nothing is coerced: a box holding an Integer given to ConvertBoolean throws
    // ClassCastException. A null object throws NullPointerException, unlike in ConvertString,
    // which passes null through.
    return [method = std::move(method)](const JavaArgs& args) {
        const JavaValue& value = Unboxed(JavaArgAs<std::shared_ptr<JavaInstance>>(args, method), method);
        if (!value.As<T>()) throw JavaException("java.lang.ClassCastException", value.TypeName() + " in " + method);
        return value;
    };
}

}  // namespace

// The XR SDK's one entry point: a JSON request naming a service method, its
// parameter texts and a callback, answered with a Java object (a box, or
// null). The services that answer are in AndroidDevice::callBridgeServices,
// then the offline recogniser ("QVVoice." names) and the lip sync's recorder
// ("QV_Recorder." names, AvatarRecorder); any other name answers null. Results are read with the converters.
JavaClassDef DefineOrrinCallBridge(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef bridge;
    bridge.name = kOrrinCallBridgeClass;
    auto& methods = bridge.staticMethods;

    methods["onOrrinCall"] = [core](const JavaArgs& args) {
        auto text = JavaArgAs<std::string>(args, "onOrrinCall");
        nlohmann::json request = ParseRequest(text);
        // The request is recorded before the lookup, so one that no service answers is kept as
        // well; text that ParseRequest refuses is not. The service is copied out so that it can be
        // called outside WithDevice and may use the device itself.
        AndroidDevice::CallBridgeService service = core->WithDevice([&](AndroidDevice& device) {
            device.callBridgeRequests.push_back(text);
            auto found = device.callBridgeServices.find(request["name"].get<std::string>());
            return found == device.callBridgeServices.end() ? AndroidDevice::CallBridgeService() : found->second;
        });
        const std::string& name = request["name"].get_ref<const std::string&>();
        // An entry in the service table wins over the built-in handlers, so a table entry named
        // "QVVoice.commit" replaces the recogniser's answer for that name. The prefix tests also
        // guarantee the handlers a name at least as long as the prefix they cut off.
        JavaValue result = service                                        ? service(request)
                           : name.starts_with(OfflineRecogniser::kPrefix) ? OfflineRecogniser::Answer(*core, request)
                           : name.starts_with(AvatarRecorder::kPrefix)    ? AvatarRecorder::Answer(core, request)
                                                                          : JavaValue();
        // A null result stays a bare null, so the caller can tell "no answer" from a box.
        return result.IsNull() ? JavaValue() : JavaValue(std::make_shared<JavaBox>(std::move(result)));
    };
    methods["ConvertBoolean"] = Converter<bool>("ConvertBoolean");
    methods["ConvertInt"] = Converter<std::int32_t>("ConvertInt");
    methods["ConvertString"] = [](const JavaArgs& args) {
        auto object = JavaArgAs<std::shared_ptr<JavaInstance>>(args, "ConvertString");
        // A Java String may be null, so null is a legal result here, which a primitive could not
        // express.
        if (!object) return JavaValue();
        const JavaValue& value = Unboxed(object, "ConvertString");
        if (!value.As<std::string>())
            throw JavaException("java.lang.ClassCastException", value.TypeName() + " in ConvertString");
        return value;
    };
    methods["fromObject2Json"] = [](const JavaArgs& args) {
        auto object = JavaArgAs<std::shared_ptr<JavaInstance>>(args, "fromObject2Json");
        // The JSON text of null, not a null reference: the caller always gets a string to parse.
        if (!object) return JavaValue("null");
        return JavaValue(Engine::CompactJson(Unboxed(object, "fromObject2Json").ToJson()));
    };
    methods["registerStaticService"] = [core](const JavaArgs& args) {
        auto object = JavaArgAs<std::shared_ptr<JavaInstance>>(args, "registerStaticService");
        // The cast gives null for a null argument as well as for an object that is no class, so
        // one test refuses both.
        const auto* serviceClass = dynamic_cast<const JavaClassObject*>(object.get());
        if (!serviceClass) throw JavaException::IllegalArgument("registerStaticService needs a class");
        core->WithDevice([&](AndroidDevice& device) { device.registeredServices.insert(serviceClass->Name()); });
        return JavaValue();
    };
    return bridge;
}

}  // namespace Platform
