/*
 * Checks that a vibration call without an argument just writes a log line, while a call with a
 * type sends a number to the platform and logs it.
 */
#include "foundation/HapticFeedback.h"

#include "engine/Platform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class HapticFeedbackTest : public testing_support::EngineFixture {};

TEST_F(HapticFeedbackTest, ThePlainCallOnlyLogs) {
    EXPECT_EQ(HapticFeedback::vibrationType, VibrationType::Light);
    HapticFeedback::Vibrate();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "VibrateHapticFeedback"));
    // A default type is set, yet the plain call does not send it.
    EXPECT_TRUE(engine::Platform::vibrations().empty());
}

TEST_F(HapticFeedbackTest, AKindOfVibrationReachesThePlatform) {
    struct Case {
        const char* name;
        VibrationType type;
        int kind;
    };
    const Case cases[] = {{"Light", VibrationType::Light, 1519},
                          {"Heavy", VibrationType::Heavy, 1520},
                          {"Double", VibrationType::Double, 1521}};
    // The platform's list keeps growing across cases, so the expectation does too: after Heavy it
    // is 1519, 1520.
    std::vector<int> expected;
    for (const auto& c : cases) {
        HapticFeedback::Vibrate(c.type);
        expected.push_back(c.kind);
        EXPECT_EQ(engine::Platform::vibrations(), expected) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "Vibrate " + std::to_string(c.kind))) << c.name;
    }
    EXPECT_FALSE(logs->Has(engine::LogLevel::Info, "VibrateHapticFeedback"));
}

} // namespace
