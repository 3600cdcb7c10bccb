#include "engine/platform/log.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTest, QuotedOutsideTextStaysOnOneReadableLine) {
    struct Case {
        std::string outside;
        std::string logged;
    };
    const Case cases[] = {
        {"plain words", "plain words"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {std::string("0 \x19\x00\x1b[31mred", 12), "0 \\x19\\x00\\x1b[31mred"},
        {"back\\slash and \x7f", "back\\\\slash and \\x7f"},
        {"Grüße, 日本, 🚀", "Grüße, 日本, 🚀"},
        // Bytes that are not UTF-8: a lone continuation, a cut sequence, an overlong slash.
        {"\x80 \xe6\x97 \xc0\xaf", "\\x80 \\xe6\\x97 \\xc0\\xaf"},
        // Characters that end a line or turn the text around.
        {"a\u2028b\u202ec\u0085", "a\\u2028b\\u202ec\\u0085"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Log::Escape(each.outside), each.logged) << each.outside;
    }
    const std::string flood(10000, '\n');
    const std::string cut = Log::Escape(flood);
    EXPECT_LE(cut.size(), Log::MAX_QUOTED + 5);
    EXPECT_TRUE(cut.ends_with("\\n..."));
}

}  // namespace
