// The price and discount labels of a special offer, by how the offer is priced, and whether
// the crystals held cover it.

#include "store/PriceView.h"

#include "engine/GameObject.h"
#include "store/SpecialOffer.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Marvolt::Brickmoor::StoreSystem::PriceView;
using namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem;

// Gives the price view offers priced in different ways and checks its two labels and its answer on
// whether the crystals suffice. The test offer always has a 60 percent discount, so a written
// discount label reads "-60%". Both labels start with a marker text, which shows whether the view
// wrote to a label or left it alone.
class SixtyOff : public SpecialOffer {
public:
    std::string Description() const override { return "test offer"; }
    int Discount() const override { return 60; }
};

class PriceViewTest : public testing_support::EngineFixture {
protected:
    // Builds the view with two child labels and links them by hand. The marker text must be set
    // before a test calls SetOffer, or an untouched label could not be told from a written one.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Price");
        view = go->AddComponent<PriceView>();
        view->priceText =
            engine::GameObject::Create("PriceText", go->transform())->AddComponent<Marvolt::Text>();
        view->discountText =
            engine::GameObject::Create("Discount", go->transform())->AddComponent<Marvolt::Text>();
        view->priceText->SetTextValue("as laid out");
        view->discountText->SetTextValue("as laid out");
    }
    PriceView* view = nullptr;
};

TEST_F(PriceViewTest, TheLabelsFollowHowTheOfferIsPriced) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*price)(SpecialOffer&);
        const char* priceText;
        const char* discountText;
    };
    // A rewarded video writes neither label, a crystal price writes both, and a paid pack writes
    // only the discount.
    const Case cases[] = {
        {"rewarded video", [](SpecialOffer& o) { o.AddPrice(); }, "as laid out", "as laid out"},
        {"700 crystals", [](SpecialOffer& o) { o.AddPrice(700); }, "700", "-60%"},
        {"a paid pack", [](SpecialOffer& o) { o.AddPrice(Pack::SpecialOffer1); }, "as laid out", "-60%"},
    };
    for (const Case& c : cases) {
        // Puts the markers back, since otherwise the "700" from the crystal row would still be
        // there for the paid pack.
        view->priceText->SetTextValue("as laid out");
        view->discountText->SetTextValue("as laid out");
        auto offer = std::make_shared<SixtyOff>();
        c.price(*offer);
        view->SetOffer(offer);
        EXPECT_EQ(view->Offer(), offer) << c.name;
        EXPECT_EQ(view->priceText->TextValue(), c.priceText) << c.name;
        EXPECT_EQ(view->discountText->TextValue(), c.discountText) << c.name;
    }
    // The last row left "-60%" on the label, and clearing the offer must not wipe it.
    view->SetOffer(nullptr);
    EXPECT_FALSE(view->Offer());
    EXPECT_EQ(view->discountText->TextValue(), "-60%") << "no offer changes no label";
}

// With no price label the view must still go on to write the discount.
TEST_F(PriceViewTest, AMissingLabelIsSkipped) {
    view->priceText = nullptr;
    auto offer = std::make_shared<SixtyOff>();
    offer->AddPrice(700);
    view->SetOffer(offer);
    EXPECT_EQ(view->discountText->TextValue(), "-60%");
}

TEST_F(PriceViewTest, TheCrystalsHeldMustCoverThePrice) {
    EXPECT_FALSE(view->IsEnoughCrystals()) << "no offer";
    auto offer = std::make_shared<SixtyOff>();
    offer->AddPrice(50);
    view->SetOffer(offer);
    // The limit is inclusive: 49 crystals do not cover a price of 50, and 50 do. The offer is not
    // set again in between, so the answer follows the store's current balance.
    Store::Instance().Data().Crystal->valuePremium = 49;
    EXPECT_FALSE(view->IsEnoughCrystals());
    Store::Instance().Data().Crystal->valuePremium = 50;
    EXPECT_TRUE(view->IsEnoughCrystals());
}

} // namespace
