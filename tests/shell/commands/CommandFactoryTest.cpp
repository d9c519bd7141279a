/*
 * Checks how the command factory pairs a type name with a parameter form: text with a use type, a
 * number, or a flag. Builders are handed to the static Provide and are then found by a factory
 * object made afterwards, so they are shared state and not part of one factory. The test builders
 * write their type and arguments into a BuiltCommand, and Made reads that text back, so one string
 * comparison shows both which builder ran and what it was given.
 */
#include "shell/commands/CommandFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace Nimbo {
namespace {

// A command that keeps what it was built with.
class BuiltCommand : public ICommand {
public:
    explicit BuiltCommand(std::string text) : made(std::move(text)) {}
    void Execute() override {}
    void Undo() override {}
    std::string made;
};

// A null command is fine here: dynamic_cast of a null pointer gives null, so a failed Create reads
// as "none" instead of crashing the test.
std::string Made(const std::shared_ptr<ICommand>& command) {
    auto* built = dynamic_cast<BuiltCommand*>(command.get());
    return built ? built->made : "none";
}

TEST(CommandFactory, ProvidedBuildersGetTheParametersOfTheirForm) {
    // The builder keeps the pointer type by value; it points at a string literal, so it stays
    // valid after the loop.
    for (const char* type : {"WebBrowser", "Browser", "AppDetails"})
        ASSERT_TRUE(
            CommandFactory::Provide(type, CommandFactory::TextBuilder([type](const std::string& url, UseType use) {
                                        return std::make_shared<BuiltCommand>(std::string(type) + "(" + url + "," +
                                                                              Engine::EnumToString(use) + ")");
                                    })));
    // Naming the builder type picks the Provide overload, and with it the parameter form the name
    // is checked against.
    ASSERT_TRUE(CommandFactory::Provide("StoreLaboratory", CommandFactory::NumberBuilder([](int id) {
                                            return std::make_shared<BuiltCommand>("StoreLaboratory(" +
                                                                                  std::to_string(id) + ")");
                                        })));
    ASSERT_TRUE(CommandFactory::Provide("PhotoList", CommandFactory::FlagBuilder([](bool ignore) {
                                            return std::make_shared<BuiltCommand>(std::string("PhotoList(") +
                                                                                  (ignore ? "true" : "false") + ")");
                                        })));

    const CommandFactory factory;
    // Of the three text types, this one passes the caller's use type on; the two below get None
    // whatever the caller gives.
    EXPECT_EQ(Made(factory.Create("WebBrowser", "https://a.example", UseType::Cinema)),
              "WebBrowser(https://a.example,Cinema)");
    EXPECT_EQ(Made(factory.Create("Browser", "https://a.example", UseType::Cinema)), "Browser(https://a.example,None)")
        << "the browser command ignores the use type";
    EXPECT_EQ(Made(factory.Create("AppDetails", "store-7", UseType::WebBrowser)), "AppDetails(store-7,None)");
    // The argument's own type picks the form: an int goes to the number builders, a bool to the
    // flag builders.
    EXPECT_EQ(Made(factory.Create("StoreLaboratory", 12)), "StoreLaboratory(12)");
    EXPECT_EQ(Made(factory.Create("PhotoList", true)), "PhotoList(true)");
}

TEST(CommandFactory, UnlistedTypesYieldNoneAndUnbuiltOnesSaySo) {
    const CommandFactory factory;
    NimboTest::LogCapture log;
    // An empty name, an unknown name and a name of another form give null without an error in the
    // log. That is checked before SpecialTopic, which does log.
    EXPECT_EQ(factory.Create("", "x", UseType::None), nullptr);
    EXPECT_EQ(factory.Create("Cinema", "x", UseType::None), nullptr);
    EXPECT_EQ(factory.Create("PhotoList", 3), nullptr) << "a type of another form";
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
    // SpecialTopic is a known name of the number form, but no builder was provided for it, so the
    // null comes with a message.
    EXPECT_EQ(factory.Create("SpecialTopic", 3), nullptr);
    EXPECT_TRUE(log.Contains("CommandFactory.Create: the command of \"SpecialTopic\" is not built"));
    // Provide checks the name against the list for the builder's form, so a builder cannot add a
    // new command type.
    EXPECT_FALSE(CommandFactory::Provide("Cinema", CommandFactory::FlagBuilder([](bool) { return nullptr; })));
    EXPECT_TRUE(log.Contains("CommandFactory.Provide: \"Cinema\" is no command type of this form; refused"));
}

}  // namespace
}  // namespace Nimbo
