// The intro comics: three pages continued one by one with the bar at 25, 50 and 75 per cent,
// a tap during a page change ignored, the analytics steps of each page, the close that saves
// the first launch, and the tall screen's places.

#include "tutorials/NewComics.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"
#include "text/Text.h"
#include "tutorials/ComicsProgressBarElement.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Marvolt::Brickmoor::Tutorials::NewComics;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Brickmoor::Tutorials::TutorialAnalytics;

namespace {

class NewComicsTest : public testing_support::EngineFixture {
protected:
    // Builds the comics and switches them on but leaves Open to the test, so that the state before
    // opening can be checked too.
    NewComics* Make() {
        auto* root = NewComics::Build(nullptr);
        root->SetActive(true);
        return root->GetComponent<NewComics>();
    }
    // Gathers the three kinds of report in one list, so their order is checked along with their
    // content. It has to run before Open, which already sends the start and the first time report.
    void Listen() {
        TutorialAnalytics::TutorialStarted().Add([this] { reports.push_back("start"); });
        TutorialAnalytics::TutorialStepComplete().Add(
            [this](int step) { reports.push_back("step " + std::to_string(step)); });
        TutorialAnalytics::SendTutorialTimeInfo().Add(
            [this](const std::string& type) { reports.push_back("time " + type); });
    }
    // The first picture stands for the whole page: 1 is fully shown, 0 fully faded out.
    static float Alpha(const Marvolt::Brickmoor::Tutorials::TutorialPage* page) {
        return page->SpriteList.front()->color.a;
    }
    static std::string Label(NewComics* comics) {
        return comics->_comicsProgressBar->_progressText->TextValue();
    }
    std::vector<std::string> reports;
};

TEST_F(NewComicsTest, ThreePagesFollowWithTheBarAndASecondTapDuringAPageChangeIsIgnored) {
    Listen();
    NewComics* comics = Make();
    ASSERT_EQ(comics->_tutorialPageList.size(), 3u);
    EXPECT_EQ(Label(comics), "25%") << "one segment of four as they are made";
    EXPECT_FALSE(comics->_panelGameObject->activeSelf()) << "the panel waits for the backgrounds";
    comics->Open();
    EXPECT_EQ(reports, (std::vector<std::string>{"start", "time FirstTimeLaunch"}));
    Advance(0.6f);
    EXPECT_TRUE(comics->_panelGameObject->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(comics->_tutorialPageList[0].get()), 1);
    EXPECT_FLOAT_EQ(Alpha(comics->_tutorialPageList[1].get()), 0);
    EXPECT_NEAR(comics->_pageBg->color.a, comics->_defaultPageBGFade, 1e-4);

    // Drops the two reports of the opening. The list is not cleared again, so the last comparison
    // covers all three taps.
    reports.clear();
    comics->_continueButton->OnClick.SafeInvoke();
    // The page number moves on at the tap, before the fade; pages count from 0 and steps from 1,
    // so leaving page 0 reports step 1.
    EXPECT_EQ(comics->_pageID, 1);
    Advance(0.3f);
    comics->_continueButton->OnClick.SafeInvoke(); // while the second page fades in
    EXPECT_EQ(comics->_pageID, 1) << "ignored until the page and the button have faded in";
    // 0.3 and 0.25 seconds make 0.55 since the tap, by when the change is over. The label shows
    // (page number + 1) x 25, here 50.
    Advance(0.25f);
    EXPECT_EQ(Label(comics), "50%");
    EXPECT_FLOAT_EQ(Alpha(comics->_tutorialPageList[0].get()), 0);
    EXPECT_FLOAT_EQ(Alpha(comics->_tutorialPageList[1].get()), 1);
    // Only one pair of reports, so the ignored tap sent nothing either.
    EXPECT_EQ(reports, (std::vector<std::string>{"step 1", "time TutorialContinueClicked1"}));

    comics->_continueButton->OnClick.SafeInvoke();
    Advance(0.55f);
    EXPECT_EQ(comics->_pageID, 2);
    EXPECT_EQ(Label(comics), "75%");
    EXPECT_FALSE(comics->_comicsProgressBar->_elements[3]->IsCompleted()) << "the fourth segment stays empty";
    EXPECT_TRUE(comics->_comicsProgressBar->_elements[2]->IsCompleted());
    // Reaching the last page does not yet count as having seen the comics; the tap that closes
    // them sets the flag.
    EXPECT_FALSE(Tutorial::SwipeCompleted());

    int closed = 0;
    comics->Closed.Add([&closed] { ++closed; });
    comics->_continueButton->OnClick.SafeInvoke();
    // No step lies between the two taps, so the second reaches comics that are closing but still
    // there. It must neither raise Closed nor report step 3 again.
    comics->_continueButton->OnClick.SafeInvoke();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Tutorial::SwipeCompleted());
    EXPECT_EQ(reports, (std::vector<std::string>{"step 1", "time TutorialContinueClicked1", "step 2",
                                                 "time TutorialContinueClicked2", "step 3",
                                                 "time TutorialContinueClicked3"}))
        << "one step per page, the third just before they close";
    Step(2);
    EXPECT_EQ(NewComics::Instance(), nullptr) << "the comics are gone";
}

TEST_F(NewComicsTest, OnATallScreenTheTextsStandTwoLowerThePanelTwoLowerAndTheBarInItOneHigher) {
    // Gives the heights in a fixed order: the three page texts, the panel, the bar. The list of
    // expected moves below follows the same order.
    auto places = [](NewComics* comics) {
        std::vector<float> y;
        for (const auto& page : comics->_tutorialPageList)
            y.push_back(page->TextList.front()->transform()->localPosition().y);
        y.push_back(comics->_panelGameObject->transform()->localPosition().y);
        y.push_back(comics->_comicsProgressBar->transform()->localPosition().y);
        return y;
    };
    engine::Screen::SetSize(1080, 1920);
    // The screen size is set before each Make, and the two layouts are compared by their
    // difference, so the test does not depend on the absolute places.
    const std::vector<float> normal = places(Make());
    engine::Screen::SetSize(1080, 2160);
    const std::vector<float> tall = places(Make());
    ASSERT_EQ(normal.size(), 5u);
    // The heights are local. The bar stands in the panel, so its +1 on top of the panel's -2
    // leaves it one lower on the screen.
    const std::vector<float> moved{-2, -2, -2, -2, 1};
    for (size_t i = 0; i < normal.size(); ++i)
        EXPECT_NEAR(tall[i] - normal[i], moved[i], 1e-5) << "place " << i;
}

} // namespace
