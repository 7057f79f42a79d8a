/*
 * Opens the nothing-to-undo popup in a scene fixture, compares its text with the localized one,
 * then taps and expects an empty popup queue.
 */
#include "store/UndoNothingMonolog.h"

#include "ExpendedScene.h"
#include "localization/Texts.h"
#include "text/Text.h"

#include <gtest/gtest.h>

namespace {

using UndoNothingMonologTest = expended_test::ExpendedScene;

TEST_F(UndoNothingMonologTest, TheMentorSaysThereIsNothingToUndoAndATapAnywhereCloses) {
    auto* monolog = OpenShown<UndoNothingMonolog>(PopupID::UndoNothingMonolog, nullptr);
    ASSERT_NE(monolog, nullptr);
    ASSERT_EQ(PopupManager::Opened(), PopupID::UndoNothingMonolog);
    auto* message = monolog->gameObject()->transform()->Find("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->gameObject()->GetComponent<Marvolt::Text>()->TextValue(),
              Marvolt::Localization::Texts::Monolog_nothing_undo());
    // The tap lands on a plain world point, with no button looked up.
    Tap({0.5f, 3});
    // Gives the closing a second of game time before the queue is read.
    Advance(1);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

} // namespace
