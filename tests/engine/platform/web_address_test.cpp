#include "engine/platform/web_address.h"

#include <gtest/gtest.h>

namespace {

// What the log names of an address asked: never a password, path or query, which may carry a key.
TEST(WebAddressTest, TheOriginLeavesOutUserPathAndQuery) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:2567/time", "http://127.0.0.1:2567"},
        {"https://pilot:s3cret@time.example.org:8443/api/time?key=abc#top",
         "https://time.example.org:8443"},
        {"https://a:b@c@clans.example.org/x@y", "https://clans.example.org"},
        {"http://clans.example.org?token=abc", "http://clans.example.org"},
        {"http://clans.example.org#token=abc", "http://clans.example.org"},
        {"/time?key=abc", ""},
    };
    for (const auto& [url, origin] : cases) {
        EXPECT_EQ(OriginOf(url), origin) << url;
    }
}

}  // namespace
