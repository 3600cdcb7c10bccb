#include "engine/net/net_message.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// A server's fields come in the order it wrote them, and a peer may send a key twice: each is
// found whatever its place, and of a key twice the last stands.
TEST(NetMessageTest, FieldsAreFoundInAnyOrderTheLastOfAKeyStanding) {
    const std::string inOrder =
        "\x82\xa5"
        "actor\x02\xa4type\xa1x"s;
    const std::string outOfOrder =
        "\x84\xa4type\xa1x\xa1z\xc0\xa5"
        "actor\x01\xa5"
        "actor\x02"s;
    for (const std::string& payload : {inOrder, outOfOrder}) {
        const std::optional<NetMessage> message = NetMessage::Parse(payload);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->Int("actor", 0, 9), 2);
        EXPECT_EQ(message->Text("type"), "x");
        EXPECT_TRUE(message->Has("type"));
        EXPECT_FALSE(message->Has("act"));
        EXPECT_FALSE(message->Has("actors"));
    }
    EXPECT_TRUE(NetMessage::Parse(outOfOrder)->Has("z"));
    // A count that the bytes do not hold.
    EXPECT_FALSE(NetMessage::Parse("\xdf\xff\xff\xff\xff\xa1z\xc0"s));
}

}  // namespace
