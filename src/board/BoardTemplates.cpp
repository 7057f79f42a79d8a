/*
 * Builds the board's pieces, connectors, effects and info views in code and registers each builder
 * with the object pool under a fixed name. A builder creates a root, hangs children on it through
 * the small helpers Child, Sprite and InfoLine, and stores pointers to them in the root's
 * component, which later works through those fields. Registration runs by itself during static
 * initialisation, and a flag in Register makes any further call harmless.
 */
#include "board/BoardTemplates.h"

#include "board/Build.h"
#include "board/BuildExplosion.h"
#include "board/BuildHightLevelBonusInfoView.h"
#include "board/CellAdapter.h"
#include "board/Content.h"
#include "board/Dust.h"
#include "board/Level10FX.h"
#include "board/LevelIndicator.h"
#include "board/LevelProgressBar.h"
#include "engine/Animation.h"
#include "engine/AnimationSkeleton.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "foundation/PoolObjects.h"
#include "text/Text.h"

namespace {

constexpr const char* PieceLayer = "Other";
// Drawing order inside a piece: the level-10 halo, shadow, tile, connector, picture, badge.
constexpr int HaloOrder = -1;
constexpr int ShadowOrder = 0;
constexpr int TileOrder = 2;
constexpr int AdapterOrder = 3;
constexpr int PictureOrder = 4;
// The next order up, 7, is taken too: the level number, the bar's fill and the info labels use
// BadgeOrder + 1. A new layer above the badge has to start at 8.
constexpr int BadgeOrder = 6;

// The order only ranks renderers within the same sorting layer, so order 0 on "Effects" is not
// compared with the piece orders above.
engine::SpriteRenderer* Sprite(engine::GameObject* go, const char* sprite, const char* layer, int order) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
}

engine::GameObject* Child(const char* name, engine::GameObject* parent, engine::Vector3 at = {}) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    return go;
}

// The pool finds the templates by name; the pool asset lists the effects.
const bool templatesRegistered = [] {
    // Runs before main in an ordinary program, so Register may rely only on things that are usable
    // during static initialisation. The names it passes are constexpr and therefore ready.
    BoardTemplates::Register();
    return true;
}();

} // namespace

engine::GameObject* BoardTemplates::Content(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Content", parent, false);
    // The leading :: is needed: inside a member of BoardTemplates the plain name Content finds the
    // builder function, not the component class. The same holds for Dust, Level10FX and the info
    // views below.
    auto* piece = root->AddComponent<::Content>();

    auto* shadow = Child("Shadow", root, {0.08f, -0.16f, 0});
    piece->ShadowSprite = Sprite(shadow, "piece_shadow", PieceLayer, ShadowOrder);

    auto* tile = Child("Tile", root);
    piece->TileGo = tile;
    piece->TileSprite = Sprite(tile, "tile_1", PieceLayer, TileOrder);

    auto* view = Child("Build", root);
    auto* build = view->AddComponent<::Build>();
    // The picture's foot lies on the view's fixed line, so the squash and stretch of the view
    // keeps the building standing where it is.
    float pictureCentre = -Build::FootDepth - BuildingFootHeight + BuildingPictureHeight / 2;
    // The picture is placed by its centre. Half its height is 1.65, so its bottom edge lies at
    // -FootDepth - 0.55, and the foot, 0.55 above that edge, lands exactly on -FootDepth. A
    // picture with another height or foot margin needs the two constants in the header changed
    // with it.
    auto* picture = Child("Picture", view, {0, pictureCentre, 0});
    Sprite(picture, "1.1", PieceLayer, PictureOrder);
    piece->Build = build;

    // A tile of 3.3 units reaches 1.65 from its centre, so the badge's centre sits 0.55 inside the
    // top and right edges.
    auto* badge = Child("LevelIndicator", root, {1.1f, 1.1f, -0.1f});
    auto* indicator = badge->AddComponent<::LevelIndicator>();
    auto* mark = Child("Mark", badge);
    indicator->spriteMark = Sprite(mark, "level_badge", PieceLayer, BadgeOrder);
    auto* number = Child("Number", badge, {0, 0, -0.01f});
    auto* text = number->AddComponent<Marvolt::Text>();
    text->fontList.push_back(engine::Font::LoadAsset("Fonts/DejaVuSans"));
    text->size = 0.42f;
    text->MeshRender()->sortingLayerName = PieceLayer;
    text->MeshRender()->sortingOrder = BadgeOrder + 1;
    indicator->text = text;
    auto* barGo = Child("ProgressBar", badge, {-0.66f, -0.08f, 0});
    auto* bar = barGo->AddComponent<LevelProgressBar>();
    bar->spriteBackground = Sprite(Child("Background", barGo), "level_bar_back", PieceLayer, BadgeOrder);
    auto* fill =
        Sprite(Child("Progress", barGo, {0, -0.3f, 0}), "level_bar_fill", PieceLayer, BadgeOrder + 1);
    // The fill's offset of -0.3 is minus half of the 0.6 height set here, and FillYSize repeats
    // that height as the full length of the bar. Change the three together.
    fill->drawMode = engine::SpriteDrawMode::Sliced;
    fill->size = {0.14f, 0.6f};
    bar->spriteProgress = fill;
    bar->FillYSize = 0.6f;
    indicator->ProgressBar = bar;
    // Piece and indicator share this one bar, so a change made through either pointer shows in
    // both.
    piece->ProgressBar = bar;
    piece->LevelIndicator = indicator;
    // Comes after the mark, number and bar are assigned, since Hide may reach for any of them, and
    // before the root wakes, so a new piece starts with its badge hidden.
    indicator->Hide();
    root->SetActive(true);
    return root;
}

engine::GameObject* BoardTemplates::Adapter(AdapterType type, engine::Transform* parent) {
    // Any type other than Horizontal gives the vertical connector. The two differ only in object
    // name and sprites; the order puts both above the tiles they join and below the building
    // pictures, with the shadow under the tiles.
    bool horizontal = type == AdapterType::Horizontal;
    auto* root =
        engine::GameObject::Create(horizontal ? "AdapterHorizontal" : "AdapterVertical", parent, false);
    Sprite(root, horizontal ? "tile_1h" : "tile_1v", PieceLayer, AdapterOrder);
    auto* adapter = root->AddComponent<CellAdapter>();
    auto* shadow = Child("Shadow", root, {0.08f, -0.16f, 0});
    adapter->shadowSprite =
        Sprite(shadow, horizontal ? "adapter_shadow_h" : "adapter_shadow_v", PieceLayer, ShadowOrder);
    root->SetActive(true);
    return root;
}

engine::GameObject* BoardTemplates::Explosion(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("BuildExplosion", parent, false);
    Sprite(root, "explosion_1", "Effects", 0);
    auto* clip = root->AddComponent<engine::Animation>();
    // The clip name comes from the component's own class, so the animation and the code that plays
    // it cannot drift apart.
    clip->clip = BuildExplosion::ClipName;
    root->AddComponent<BuildExplosion>();
    root->SetActive(true);
    return root;
}

engine::GameObject* BoardTemplates::Dust(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Dust", parent, false);
    auto* dust = root->AddComponent<::Dust>();
    auto* cloud = Child("Cloud", root);
    dust->cloud = Sprite(cloud, "dust", "Effects", 0);
    // The cloud starts fully transparent and stays unseen until something raises the alpha of the
    // renderer kept in dust->cloud.
    cloud->GetComponent<engine::SpriteRenderer>()->color.a = 0;
    auto* particlesGo = Child("Particles", root);
    auto* particles = particlesGo->AddComponent<engine::ParticleSystem>();
    particles->sortingLayerName = "Effects";
    particles->duration = 0.2f;
    particles->startLifetime = 0.6f;
    particles->startSpeed = 2.5f;
    particles->startSize = 0.22f;
    particles->startColor = {0.93f, 0.88f, 0.78f, 0.9f};
    // With no steady emission, all the puffs come from the burst of 14. Each lives 0.6 seconds,
    // longer than the 0.2 second duration, so the object has to outlast the emission for the puffs
    // to fade out in full.
    particles->emissionRate = 0;
    particles->burstCount = 14;
    particles->gravity = 1.5f;
    particles->shapeScale = {2.2f, 0.3f, 1};
    particles->sprite = "FX/dust_puff";
    dust->dustParcicle = particles;
    root->SetActive(true);
    return root;
}

engine::GameObject* BoardTemplates::Level10FX(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Level10FX", parent, false);
    auto* figure = Child("Glow", root)->AddComponent<engine::SkeletonAnimation>();
    figure->skeletonDataAsset = "Level10FX";
    // The halo is centred on the tile, below the glow's own place on the cell.
    auto* halo = Sprite(Child("Halo", root, {0, -0.37f / 1.1f, 0}), "FX/glow", PieceLayer, HaloOrder);
    // The halo starts switched off and is handed to the component, which holds the pointer needed
    // to switch it on. Its order of -1 puts it behind even the piece's shadow.
    halo->SetEnabled(false);
    auto* glow = root->AddComponent<::Level10FX>();
    glow->halo = halo;
    root->SetActive(true);
    return root;
}

namespace {
// One line of a building-info view: a label on the pieces' layer, the lines 0.5 units apart.
Marvolt::Text* InfoLine(engine::GameObject* view, const char* name, int line) {
    auto* text = Child(name, view, {0, -0.5f * static_cast<float>(line), 0})->AddComponent<Marvolt::Text>();
    text->fontList.push_back(engine::Font::LoadAsset("Fonts/DejaVuSans"));
    text->size = 0.4f;
    text->MeshRender()->sortingLayerName = PieceLayer;
    text->MeshRender()->sortingOrder = BadgeOrder + 1;
    return text;
}
} // namespace

engine::GameObject* BoardTemplates::BuildInfoView(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("BuildInfoView", parent);
    root->AddComponent<::BuildInfoView>()->scoresLabel = InfoLine(root, "Scores", 0);
    return root;
}

engine::GameObject* BoardTemplates::BuildHightLevelInfoView(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("BuildHightLevelInfoView", parent);
    auto* view = root->AddComponent<::BuildHightLevelInfoView>();
    view->scoresLabel = InfoLine(root, "Scores", 0);
    view->level10CountLabel = InfoLine(root, "Level10Count", 1);
    return root;
}

engine::GameObject* BoardTemplates::BuildHightLevelBonusInfoView(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("BuildHightLevelBonusInfoView", parent);
    auto* view = root->AddComponent<::BuildHightLevelBonusInfoView>();
    // The longer views keep the shorter ones' labels on the same line numbers, so the score and
    // the level-10 count stay in place whichever view is shown.
    view->scoresLabel = InfoLine(root, "Scores", 0);
    view->level10CountLabel = InfoLine(root, "Level10Count", 1);
    view->destroyBonusCountLabel = InfoLine(root, "DestroyBonusCount", 2);
    return root;
}

void BoardTemplates::Register() {
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations, so a call that came back in here while they run would return
    // at once.
    registered = true;
    using Marvolt::PoolObjects;
    // Nothing is built here; a builder runs only when its lambda is called with a parent. The key
    // is the pool's name, not the object's: "GameObjects/Content" yields an object called
    // "Content", so look templates up by the header's constants.
    PoolObjects::RegisterTemplate(ContentName, [](engine::Transform* p) { return Content(p); });
    PoolObjects::RegisterTemplate(AdapterHorizontalName,
                                  [](engine::Transform* p) { return Adapter(AdapterType::Horizontal, p); });
    PoolObjects::RegisterTemplate(AdapterVerticalName,
                                  [](engine::Transform* p) { return Adapter(AdapterType::Vertical, p); });
    PoolObjects::RegisterTemplate(ExplosionName, [](engine::Transform* p) { return Explosion(p); });
    PoolObjects::RegisterTemplate(DustName, [](engine::Transform* p) { return Dust(p); });
    PoolObjects::RegisterTemplate(Level10FXName, [](engine::Transform* p) { return Level10FX(p); });
    PoolObjects::RegisterTemplate(BuildInfoViewName, [](engine::Transform* p) { return BuildInfoView(p); });
    PoolObjects::RegisterTemplate(BuildHightLevelInfoViewName,
                                  [](engine::Transform* p) { return BuildHightLevelInfoView(p); });
    PoolObjects::RegisterTemplate(BuildHightLevelBonusInfoViewName,
                                  [](engine::Transform* p) { return BuildHightLevelBonusInfoView(p); });
}
