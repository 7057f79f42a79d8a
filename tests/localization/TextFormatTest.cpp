/*
 * Checks the filling of numbered placeholders and the text form of each kind of argument.
 * TryFormat needs both a well-formed text and enough arguments, while FormatPlaceholders looks at
 * the text alone and lists the indexes it uses.
 */
#include "localization/TextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Marvolt::Localization;

TEST(TextFormatTest, FillsPlaceholdersAndRefusesMalformedTexts) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        bool ok;
        std::string text;
    };
    // Doubled braces give one literal brace, indexes may repeat or have two digits, and spare
    // arguments are ignored. Spaces, widths, format codes and signs inside the braces are refused.
    const Case cases[] = {
        {"{0} coins", {5}, true, "5 coins"},
        {"{1} of {0}", {"a", "b"}, true, "b of a"},
        {"{0}{0}", {7}, true, "77"},
        {"{{0}} {0}", {1}, true, "{0} 1"},
        {"}}{{", {}, true, "}{"},
        {"plain", {1, 2}, true, "plain"},
        {"<q=crystal> {0}", {-3}, true, "<q=crystal> -3"},
        {"{10}", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}, true, "ten"},
        {"{1}", {1}, false, ""},
        {"{0", {1}, false, ""},
        {"{", {1}, false, ""},
        {"}", {1}, false, ""},
        {"{}", {1}, false, ""},
        {"{ 0}", {1}, false, ""},
        {"{0,5}", {1}, false, ""},
        {"{0:N0}", {1}, false, ""},
        {"{-1}", {1}, false, ""},
    };
    for (const Case& c : cases) {
        std::string out;
        std::string error;
        bool ok = TryFormat(c.format, c.args, out, error);
        EXPECT_EQ(ok, c.ok) << c.format;
        if (ok)
            EXPECT_EQ(out, c.text) << c.format;
        else
            EXPECT_FALSE(error.empty()) << c.format;
        // "{1}" with one argument is the row where the two differ: the text is well formed, but
        // index 1 needs a second argument.
        EXPECT_EQ(FormatPlaceholders(c.format).has_value(), c.ok || std::string(c.format) == "{1}")
            << c.format;
    }
    // Repeated indexes count once, and an escaped "{{0}}" is no placeholder.
    EXPECT_EQ(FormatPlaceholders("{1} and {0} and {1}"), (std::set<int>{0, 1}));
    EXPECT_EQ(FormatPlaceholders("{{0}}"), std::set<int>{});
}

TEST(TextFormatTest, ArgumentsTakeTheirPlainTextForms) {
    struct Case {
        const char* name;
        FormatArg arg;
        std::string text;
    };
    // 9000000000 does not fit in 32 bits, and int8_t is a character type in C++, so 65 must not
    // come out as "A".
    const Case cases[] = {
        {"int", FormatArg(42), "42"},
        {"negative", FormatArg(-7), "-7"},
        {"long", FormatArg(9000000000LL), "9000000000"},
        {"unsigned", FormatArg(3u), "3"},
        {"double", FormatArg(0.25), "0.25"},
        {"float", FormatArg(1.5f), "1.5"},
        {"bool", FormatArg(false), "False"},
        {"text", FormatArg("монет"), "монет"},
        {"character", FormatArg('x'), "x"},
        {"small integer", FormatArg(static_cast<int8_t>(65)), "65"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.arg.Text(), c.text) << c.name;
}
