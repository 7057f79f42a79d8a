// Draws a leaderboard-like list and every indicator in a window, saves the picture, turns the
// mouse wheel over the list, saves a second picture, and checks what the two show: the rows
// in the band and none beyond its margin, the player's row pinned at the bottom edge, the
// pager on its third page with its marker and count, the no-connection notice with its
// refresh button, the loading indicators, the flag of the language button, the bubble and
// the banner; and that the wheel moved the rows while the pinned row stayed.
//
//   list_screenshot FILE.png      (needs a display; run under xvfb-run -a); the scrolled
//   picture goes beside it as FILE_scrolled.png

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "foundation/PoolObjects.h"
#include "localization/Settings.h"
#include "support/window/WindowTest.h"
#include "text/Text.h"
#include "ui/Description.h"
#include "ui/LanguageButtonIndicator.h"
#include "ui/ListItem.h"
#include "ui/ListView.h"
#include "ui/LoadingIndicator.h"
#include "ui/LoadingProcess.h"
#include "ui/NoConnectIndicator.h"
#include "ui/Notificator.h"
#include "ui/PageCountIndicator.h"
#include "ui/PagePointIndicator.h"
#include "ui/TemplateParts.h"
#include "ui/TouchCamera.h"
#include "ui/UIScroll.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Marvolt::UI::TemplateParts;

// A leaderboard row: its strip and its label, drawn while it is visible.
class ShotRow : public ListItem {
public:
    void OnVisible(bool value) override {
        for (auto* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetEnabled(value);
    }
    void Fill(const std::string& sprite, const std::string& text) {
        gameObject()->GetComponent<engine::SpriteRenderer>()->sprite = sprite;
        gameObject()->GetComponentInChildren<Marvolt::Text>(true)->SetTextValue(text);
    }
};

engine::GameObject* BuildRow(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("ShotRow", parent, false);
    Sliced(go, "UI/list_row", {9, 0.9f}, 10);
    Label(Child(go, "Name", {0, 0.02f, -0.05f}), 0.42f, {58, 42, 34, 255}, 11);
    go->AddComponent<ShotRow>()->height = 0.9f;
    go->SetActive(true);
    return go;
}

ShotRow* TakeRow(int key, const char* sprite) {
    auto* row = Marvolt::PoolObjects::Get<ShotRow>();
    row->Fill(sprite, std::to_string(key + 1) + ". Builder of Brickmoor");
    return row;
}

struct Rgb {
    int r, g, b;
};

// Reads a screenshot at world points and counts the points of a box that pass a test.
class Sampler {
public:
    Sampler(const testing_support::Image& image, const engine::Camera& camera)
        : image_(image), camera_(camera) {}

    Rgb At(engine::Vector2 world) const {
        auto [x, y] = image_.PixelOf(camera_, {world.x, world.y, 0});
        x = std::clamp(x, 0, image_.width - 1);
        y = std::clamp(y, 0, image_.height - 1);
        const uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * image_.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // How many sample points of a box (centre, half sizes, in world units) pass the test.
    int Count(engine::Vector2 centre, engine::Vector2 half, const std::function<bool(Rgb)>& test) const {
        int n = 0;
        for (float dy = -half.y; dy <= half.y; dy += 0.04f)
            for (float dx = -half.x; dx <= half.x; dx += 0.04f)
                n += test(At({centre.x + dx, centre.y + dy}));
        return n;
    }

private:
    const testing_support::Image& image_;
    const engine::Camera& camera_;
};

bool Cream(Rgb c) { return c.r > 220 && c.g > 200 && c.b > 150; }
bool Gold(Rgb c) { return c.r > 220 && c.g > 150 && c.b < 110; }
bool Night(Rgb c) { return c.r < 70 && c.g < 70 && c.b > 50 && c.b < 110; }
bool Blue(Rgb c) { return c.b > 110 && c.b > c.r + 50 && c.b > c.g + 30; }
bool Red(Rgb c) { return c.r > 170 && c.g < 90 && c.b < 90; }
bool White(Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; }
bool Green(Rgb c) { return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40; }
bool Orange(Rgb c) { return c.r > 220 && c.g > 110 && c.g < 190 && c.b < 80; }

// The layout, in world units (the portrait screen spans x -5.4..5.4 and y -9.6..9.6).
constexpr float BandTop = 9.4f, BandBottom = 2.4f;
constexpr int Ranks = 40, PlayerRank = 25;

} // namespace

int main(int argc, char** argv) {
    if (int failed = testing_support::StartWindowTest(argc, argv, "list_screenshot"))
        return failed;
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = {39 / 255.0f, 38 / 255.0f, 74 / 255.0f, 1};
    camObject->AddComponent<TouchCamera>();
    Marvolt::Localization::Settings::SetLanguage(Marvolt::Localization::LanguageId::English);

    Marvolt::PoolObjects::RegisterTemplate("ShotRow", &BuildRow);
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
        nlohmann::json::parse(R"({"objects": [{"template": "ShotRow", "count": 0}]})")));

    // The leaderboard: forty ranks made while in view, the player's own pinned.
    ListView* list = ListView::Build(nullptr, 9.4f, BandTop, BandBottom);
    list->spaceBetweenItems = 0.1f;
    list->AddRows(PlayerRank, 0.9f, [](int key) { return TakeRow(key, "UI/list_row"); });
    // The player's row draws over the rows it is pinned in front of.
    ShotRow* own = TakeRow(PlayerRank, "UI/list_row_own");
    for (auto* renderer : own->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder += 10;
    list->AddFloating(own);
    list->AddRows(Ranks - PlayerRank - 1, 0.9f, [](int key) { return TakeRow(key, "UI/list_row"); });

    auto* bannerParent = engine::GameObject::Create("Missions");
    bannerParent->transform()->SetLocalPosition({0, 3.9f, 0});
    Notificator::Build(bannerParent->transform())->SetMission(std::make_shared<int>(1));

    UIScroll* pager = UIScroll::Build(nullptr, 4.3f);
    pager->transform()->parent()->SetLocalPosition({0, -1.6f, 0});
    for (int i = 0; i < 5; ++i) {
        auto* page = Child(pager->gameObject(), "Page", {11.0f * i, 0, 0.1f});
        Sliced(page, i == 2 ? "UI/list_row_own" : "UI/list_row", {6, 1.8f}, 5);
    }
    auto* indicators = engine::GameObject::Create("Indicators");
    indicators->transform()->SetLocalPosition({0, -3.1f, 0});
    PagePointIndicator* dots = PagePointIndicator::Build(indicators->transform(), 5);
    PageCountIndicator* count = PageCountIndicator::Build(indicators->transform());
    count->transform()->SetLocalPosition({3.6f, 0, 0});
    pager->pageIndicator = dots;

    NoConnectIndicator* notice = NoConnectIndicator::Build(nullptr);
    notice->transform()->SetLocalPosition({-1.0f, -5.6f, 0});
    LoadingIndicator* loading = LoadingIndicator::Build(nullptr);
    loading->transform()->SetLocalPosition({3.9f, -5.0f, 0});
    LoadingProcess::Build(nullptr)->transform()->SetLocalPosition({3.9f, -7.0f, 0});
    LanguageButtonIndicator::Build(nullptr)->transform()->SetLocalPosition({-4.2f, -8.7f, 0});
    Description* bubble = Description::Build(nullptr);
    bubble->transform()->SetLocalPosition({2.9f, -8.6f, 0});
    bubble->SetText("Three heroes and a chest");

    engine::Engine::Run(2);
    pager->GoToPage(2);
    count->SetIndicator(2, 4); // the pager announced page 0 before the count listened
    notice->Show(true);
    loading->SetIsVisible(true);
    engine::Engine::Run(40);

    const std::string first = argv[1];
    const std::string second = first.substr(0, first.rfind('.')) + "_scrolled.png";
    if (!testing_support::SaveFrame(first.c_str()))
        return 1;
    // Three notches of the wheel over the list carry the rows on towards the end.
    engine::Vector3 over = cam->WorldToScreenPoint({0, 6, 0});
    engine::Input::InjectMouseMove({over.x, over.y});
    engine::Input::InjectScroll(-0.3f);
    engine::Engine::Run(120);
    const float scrolled = list->ContainerPosition().y - BandTop;
    if (!testing_support::SaveFrame(second.c_str()))
        return 1;

    testing_support::Checker check;
    testing_support::Image shot, moved;
    check.Expect(shot.Read(first.c_str()) && moved.Read(second.c_str()), "the screenshots read back as PNG");
    if (check.failures) {
        engine::Engine::Stop();
        return 1;
    }
    Sampler before(shot, *cam);
    // Row i's centre is at 9.4 - 0.45 - 1.0 * i at rest: row 0 at 8.95, row 6 at 2.95.
    check.Expect(Cream(before.At({-3, 8.95f})), "the first rank's row at the top of the band");
    check.Expect(Cream(before.At({-3, 3.95f})), "a row inside the band");
    check.Expect(before.Count({0, 8.95f}, {4.2f, 0.3f}, Night) == 0, "a sliced row drawn without seams");
    check.Expect(Gold(before.At({-3, BandBottom + 0.9f / 2.75f})), "the player's row pinned at the bottom");
    check.Expect(before.Count({0, 1.35f}, {4, 0.04f}, Night) > 150,
                 "no row beyond the margin below the band");
    check.Expect(before.Count({-2, 0.4f}, {1, 0.3f}, Orange) > 50, "the mission banner shown");
    check.Expect(Gold(before.At({0, -1.6f})), "the pager on its third page");
    check.Expect(before.Count({-4.3f, -1.6f}, {0.4f, 0.4f}, Orange) > 30 &&
                     before.Count({4.3f, -1.6f}, {0.4f, 0.4f}, Orange) > 30,
                 "both pager arrows");
    check.Expect(Gold(before.At({0, -3.1f})) && !Gold(before.At({-1.6f, -3.1f})),
                 "the marker on the third dot");
    check.Expect(before.Count({3.6f, -3.1f}, {0.6f, 0.25f}, White) > 5, "the page count's label");
    check.Expect(before.Count({-0.1f, -7.9f}, {0.5f, 0.5f}, Green) > 50, "the refresh button");
    check.Expect(before.Count({0.55f, -4.05f}, {0.3f, 0.3f}, Red) > 10,
                 "the exclamation on the network sign");
    check.Expect(before.Count({-4.1f, -6.2f}, {0.8f, 1.1f}, [](Rgb c) { return !Night(c); }) > 400,
                 "the mentor beside the notice");
    check.Expect(before.Count({3.9f, -5.0f}, {0.8f, 0.8f}, Blue) > 5, "the loading indicator's ring");
    check.Expect(before.Count({3.9f, -7.0f}, {0.45f, 0.45f}, [](Rgb c) { return !Night(c); }) > 20,
                 "the loading spinner");
    const engine::Vector2 flag{-4.2f, -8.65f}, flagHalf{0.6f, 0.4f};
    check.Expect(before.Count(flag, flagHalf, Blue) > 30 && before.Count(flag, flagHalf, Red) > 20 &&
                     before.Count(flag, flagHalf, White) > 20,
                 "the language button's English flag (blue, red and white)");
    check.Expect(before.Count({2.9f, -8.2f}, {1.5f, 0.4f}, Cream) > 200, "the description bubble");

    Sampler after(moved, *cam);
    int changed = 0;
    for (float y = BandBottom + 1.2f; y < BandTop; y += 0.05f)
        changed += !Cream(before.At({-3.8f, y})) != !Cream(after.At({-3.8f, y}));
    check.Expect(scrolled > 2, "the wheel scrolled the list by " + std::to_string(scrolled) + " units");
    check.Expect(changed > 10,
                 "the rows moved in the window (" + std::to_string(changed) + " samples changed)");
    check.Expect(Gold(after.At({-3, BandBottom + 0.9f / 2.75f})), "the player's row still pinned");
    check.Expect(list->LiveCount() <= 10, "the list holds only the rows in view");

    engine::Engine::Stop();
    return check.failures == 0 ? 0 : 1;
}
