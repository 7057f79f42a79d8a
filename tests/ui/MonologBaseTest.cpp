/*
 * Opens and closes one MonologBase with the same MonologData and checks how the view's signals
 * interleave with the data's callbacks. Each data callback follows the view's matching signal, and
 * the tap action comes last.
 */
#include "ui/MonologBase.h"

#include "ViewTestScene.h"
#include "ui/MonologData.h"

using Marvolt::UI::MonologBase;
using Marvolt::UI::MonologData;
using Marvolt::UI::ViewParam;

namespace {

class MonologBaseTest : public view_test::ViewScene {};

TEST_F(MonologBaseTest, TapToContinueRunsOncePerCloseAndOnCloseEveryClose) {
    auto* monolog = Make<MonologBase>("Monolog", false);
    Record(monolog);
    auto data = std::make_shared<MonologData>("Hello");
    data->OnOpen = [this] {
        journal.push_back("data.OnOpen");
    };
    data->OnClose = [this] {
        journal.push_back("data.OnClose");
    };
    data->OnClickTapToContinue = [this] {
        journal.push_back("tap");
    };
    auto param = std::make_shared<ViewParam>(data);

    // The second round reuses param unchanged, so it fails if the first close used up the tap
    // action or left it attached to run twice.
    for (int round = 1; round <= 2; ++round) {
        monolog->Open(param);
        Advance(1);
        monolog->Close();
        Advance(1);
        EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening", "Opened", "data.OnOpen", "Closing", "Closed",
                                                     "data.OnClose", "tap"}))
            << "round " << round;
    }
    // Closed before its open had ended: the open never ends, so tap-to-continue was never taken.
    monolog->Open(param);
    // No time passes after Open, so Opened and data.OnOpen are absent too.
    monolog->Close();
    Advance(1);
    EXPECT_EQ(TakeJournal(), view_test::Journal({"Opening", "Closing", "Closed", "data.OnClose"}));
}

} // namespace
