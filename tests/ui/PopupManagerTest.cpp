#include "ui/PopupManager.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PopupManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto note = [this](const char* what) {
            return [this, what](PopupID id) {
                events.push_back(std::string(what) + std::to_string(int(id)));
            };
        };
        PopupManager::OnOpen() += note("open ");
        PopupManager::OnClose() += note("close ");
        PopupManager::OnCloseComplete() += note("closed ");
    }
    static void Open(PopupID id) { PopupManager::Open(id, std::make_shared<Marvolt::UI::ViewParam>()); }
    std::vector<std::string> events;
};

TEST_F(PopupManagerTest, PopupsShowOneAtATimeInTheOrderAsked) {
    Open(PopupID::ConvertDialog);
    Open(PopupID::Monolog);
    EXPECT_EQ(PopupManager::Opened(), PopupID::ConvertDialog);
    EXPECT_EQ(PopupManager::QueueCount(), 2);
    PopupManager::CloseLast();
    EXPECT_EQ(PopupManager::Opened(), PopupID::Monolog);
    PopupManager::CloseLast();
    PopupManager::CloseLast(); // nothing left
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    EXPECT_EQ(PopupManager::Opened(), PopupID::Unregistered);
    EXPECT_EQ(events,
              (std::vector<std::string>{"open 9", "close 9", "closed 9", "open 2", "close 2", "closed 2"}));
}

TEST_F(PopupManagerTest, OnlyMonologDialogAndChestStandInTheQueueTwice) {
    struct Case {
        PopupID id;
        int count;
    };
    const Case cases[] = {{PopupID::Monolog, 2},        {PopupID::Dialog, 2},
                          {PopupID::ChestPopup, 2},     {PopupID::ConvertDialog, 1},
                          {PopupID::GameOverDialog, 1}, {PopupID::DialogUndoExpended, 1}};
    for (const Case& c : cases) {
        Open(c.id);
        Open(c.id);
        EXPECT_EQ(PopupManager::QueueCount(), c.count) << "popup " << int(c.id);
        EXPECT_EQ(PopupManager::IsExistOnQueue(c.id), c.count == 1) << "popup " << int(c.id);
        EXPECT_EQ(PopupManager::IsChest(), c.id == PopupID::ChestPopup) << "popup " << int(c.id);
        while (!PopupManager::IsQueueEmpty())
            PopupManager::CloseLast();
    }
}

} // namespace
