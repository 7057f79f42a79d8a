#include "foundation/Links.h"
#include "foundation/RemoteSettings.h"
#include "support/EngineFixture.h"

#include "engine/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Marvolt::LinkPage;
using Marvolt::Links;

namespace {

class LinksTest : public testing_support::EngineFixture {
protected:
    // The values a refresh of an earlier run kept; read at the first lookup of this run.
    void KeepRemoteSettings(const std::string& json) {
        std::ofstream out(std::filesystem::path(engine::Platform::persistentDataPath()) /
                              Marvolt::RemoteSettings::CacheFileName,
                          std::ios::binary | std::ios::trunc);
        out << json;
    }
};

TEST_F(LinksTest, OnlyHttpsAddressesOnAListedHostAreAllowed) {
    struct Case {
        const char* address;
        bool allowed;
    } cases[] = {
        {"https://www.marvolt.com/support/brickmoor/", true},
        {"https://marvolt.com/", true},
        {"HTTPS://WWW.MARVOLT.COM/x", true},
        {"https://www.marvolt.com:443/x", true},
        {"https://play.google.com/store/apps/details?id=com.marvolt.brickmoor", true},
        {"http://www.marvolt.com/support/", false},
        {"ftp://www.marvolt.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://evil.example/", false},
        {"https://www.marvolt.com.evil.example/", false},
        {"https://evilmarvolt.com/", false},
        {"https://www.marvolt.com@evil.example/", false},
        {"https://user:pass@www.marvolt.com/", false},
        {"https://www.marvolt.com:8443/", false},
        {"https://www.marvolt.com/a b", false},
        {"https://www.marvolt.com/\n", false},
        {"www.marvolt.com/support", false},
        {"", false},
        {"https://", false},
        {"not an address", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Links::IsAllowed(c.address), c.allowed) << c.address;
}

TEST_F(LinksTest, EveryBuiltInPageIsAllowedAndOpensInTheBrowser) {
    const LinkPage pages[] = {LinkPage::Support,      LinkPage::MakerSite,   LinkPage::SocialPage,
                              LinkPage::AndroidStore, LinkPage::IosStore,    LinkPage::CrossPromo,
                              LinkPage::PhotoPage,    LinkPage::VideoChannel};
    std::vector<std::string> expected;
    for (LinkPage page : pages) {
        std::string address = Links::Address(page);
        EXPECT_TRUE(Links::IsAllowed(address)) << address;
        EXPECT_TRUE(Links::Open(page)) << address;
        expected.push_back(address);
    }
    EXPECT_EQ(engine::Platform::openedUrls(), expected);
    EXPECT_NE(Links::Address(LinkPage::CrossPromo).find("/studios/crosspromo/"), std::string::npos);
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty());
}

TEST_F(LinksTest, ARemoteAddressOnAListedHostReplacesTheBuiltInOne) {
    KeepRemoteSettings(R"({"link_support": "https://www.marvolt.com/help/"})");
    EXPECT_EQ(Links::SettingKey(LinkPage::Support), "link_support");
    EXPECT_TRUE(Links::Open(LinkPage::Support));
    EXPECT_EQ(engine::Platform::openedUrls(), std::vector<std::string>{"https://www.marvolt.com/help/"});
}

TEST_F(LinksTest, ARemoteAddressOffTheListIsRefusedWithAWarningAndOpensNothing) {
    KeepRemoteSettings(R"({"link_support": "http://phish.example/login",
                           "link_maker_site": "https://phish.example/"})");
    EXPECT_FALSE(Links::Open(LinkPage::Support));
    EXPECT_FALSE(Links::Open(LinkPage::MakerSite));
    EXPECT_TRUE(engine::Platform::openedUrls().empty());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning,
                          "Refused to open a web address that is not https on a listed host: "
                          "http://phish.example/login"));
}

} // namespace
