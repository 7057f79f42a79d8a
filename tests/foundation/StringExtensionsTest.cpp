/*
 * Compares MD5 digests with fixed vectors, repeats one digest on eight threads at once, and checks
 * how pointers to objects, to numbers and to nothing turn into text.
 */
#include "foundation/StringExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using Marvolt::StringExtensions::ToMD5;
using Marvolt::StringExtensions::ToStringNullOk;

TEST(StringExtensionsTest, MD5Vectors) {
    struct Case {
        const char* text;
        const char* md5;
    };
    // The last text is the two UTF-8 bytes of one accented letter, so the digest has to be taken
    // over the bytes as they stand.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"SettingsData", "e2a90a47b08aebd9346198e87cc4635e"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToMD5(c.text), c.md5) << '"' << c.text << '"';
}

TEST(StringExtensionsTest, MD5IsSafeOnAnyThread) {
    std::vector<std::thread> threads;
    // Sized before the first thread starts: a thread then writes its own element only, and the
    // vector does not reallocate under the others.
    std::vector<std::string> results(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&results, i] {
            for (int n = 0; n < 200; ++n)
                results[i] = ToMD5("abc");
        });
    // The results may be read only after the joins.
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, "900150983cd24fb0d6963f7d28e17f72");
}

namespace {
struct Named {
    std::string ToString() const { return "named"; }
};
} // namespace

TEST(StringExtensionsTest, ToStringNullOk) {
    const Named* none = nullptr;
    Named named;
    int number = 42;
    EXPECT_EQ(ToStringNullOk(none), "null");
    EXPECT_EQ(ToStringNullOk(&named), "named");
    EXPECT_EQ(ToStringNullOk(&number), "42");
    EXPECT_EQ(ToStringNullOk(std::shared_ptr<Named>()), "null");
}
