/*
 * Fills a league row from a table entry in two steps. Set keeps the table's entry, and
 * SetPlayerInfo draws the avatar, shown name and badge from a fresh snapshot of it. The name and
 * score labels are not written there: OnVisible(true) fills them when they are empty, and Release
 * empties them for the next use. A reused row therefore needs Set first and OnVisible after it,
 * because the old snapshot stays until Set replaces it.
 */
#include "tournament/PlayerInfoView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/NumberExtension.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "tournament/LeaderboardData.h"
#include "tournament/PhotoView.h"
#include "tutorials/Tutorial.h"

#include <charconv>

namespace {

using Marvolt::Localization::Texts;

// Switches the renderer and not the text, so OnVisible can still test whether the label is empty
// after a row was out of view.
void EnableLabel(Marvolt::Text* label, bool enabled) {
    if (label)
        if (engine::MeshRenderer* renderer = label->MeshRender())
            renderer->SetEnabled(enabled);
}

} // namespace

std::shared_ptr<LeaderboardData> PlayerInfoView::Snapshot(const LeaderboardData& entry) {
    auto copy = std::make_shared<LeaderboardData>();
    copy->PhotoUrl = entry.PhotoUrl;
    copy->LeagueType = entry.LeagueType;
    copy->Rank = entry.Rank;
    copy->UserId = entry.UserId;
    copy->DisplayedName = entry.DisplayedName;
    copy->Heroes = entry.Heroes;
    copy->IsBot = entry.IsBot;
    copy->SuperBotsCoff = entry.SuperBotsCoff;
    copy->IsSubscribed = entry.IsSubscribed;
    copy->SetScore(entry.Score());
    copy->SetMaxScore(entry.MaxScore());
    // Straight into the field: the line-up is the table's, and stays as it is.
    copy->IsBot = false;
    // The flag is down for this one call; the next line restores it, because DisplayName and
    // ShowAvatar both choose their case by IsBot.
    copy->SetPrestige(entry.Prestige());
    copy->IsBot = entry.IsBot;
    return copy;
}

std::string PlayerInfoView::DisplayName(const LeaderboardData& entry) {
    if (entry.IsBot && entry.PhotoUrl && *entry.PhotoUrl == "default") {
        long long id = 0;
        const char* end = entry.UserId.data() + entry.UserId.size();
        // The whole id must be a number: "45" gives 45 × 123, so the row reads "<player> 5535",
        // while "45a", an empty id or one too large for the type falls back to the entry's own
        // name.
        auto [ptr, ec] = std::from_chars(entry.UserId.data(), end, id);
        if (ec != std::errc() || ptr != end)
            return entry.DisplayedName;
        return Texts::Tournament_label_player() + " " + std::to_string(id * 123);
    }
    if (!entry.IsBot && entry.UserId == "0")
        return Texts::Tournament_label_you();
    return entry.DisplayedName;
}

std::string PlayerInfoView::ScoreText(int score) {
    using Marvolt::Brickmoor::Tutorials::Tutorial;
    if (Tutorial::IsGiftGiven())
        return Marvolt::IntExtension::ToStringKilloFormat(score);
    return std::to_string(score);
}

void PlayerInfoView::ShowAvatar(PhotoView* photo, const LeaderboardData& entry) {
    if (!photo)
        return;
    // A player without an address still goes through SetPhotoUrl, with an empty string; only an
    // opponent without one is drawn by its id.
    if (!entry.IsBot || entry.PhotoUrl)
        photo->SetPhotoUrl(entry.PhotoUrl.value_or(std::string()));
    else
        photo->LoadPhoto(entry.UserId);
}

void PlayerInfoView::Set(const std::shared_ptr<LeaderboardData>& entry) {
    if (!entry) {
        engine::Log::Error("Null is not expected");
        return;
    }
    _cachePlayerInfo = entry;
    SetPlayerInfo();
}

void PlayerInfoView::SetPlayerInfo() {
    if (!_cachePlayerInfo)
        return;
    LoadingInProgress = false;
    PlayerInfo = Snapshot(*_cachePlayerInfo);
    ShowAvatar(Photo.get(), *PlayerInfo);
    PlayerInfo->DisplayedName = DisplayName(*PlayerInfo);
    // Listeners run once the snapshot has its final name, but before the badge is updated.
    LoadingComplete.SafeInvoke();
    // Membership wins over prestige for the picture, yet the number is kept: a member with
    // prestige 3 gets the member badge with "3", a member with prestige 0 the same badge with no
    // number. A negative score hides the badge in both cases.
    const bool badge = (PlayerInfo->IsSubscribed || PlayerInfo->Prestige() >= 1) && PlayerInfo->Score() >= 0;
    if (engine::SpriteRenderer* sprite = PrestigeSprite.get()) {
        sprite->gameObject()->SetActive(badge);
        if (badge)
            sprite->sprite = PlayerInfo->IsSubscribed ? SubscribedBadge : PrestigeBadge;
    }
    if (badge)
        if (Marvolt::Text* value = PrestigeValue.get())
            value->SetTextValue(PlayerInfo->Prestige() > 0 ? std::to_string(PlayerInfo->Prestige())
                                                           : std::string());
}

void PlayerInfoView::Refresh() {
    if (!PlayerInfo)
        return;
    ShowAvatar(Photo.get(), *PlayerInfo);
    if (Marvolt::Text* name = TextName.get())
        name->SetTextValue(PlayerInfo->DisplayedName);
}

void PlayerInfoView::OnVisible(bool visible) {
    EnableLabel(TextName.get(), visible);
    EnableLabel(TextScores.get(), visible);
    if (visible && PlayerInfo) {
        // Text that is already there is kept, so scrolling a row in and out does not format it
        // again.
        if (Marvolt::Text* name = TextName.get(); name && name->TextValue().empty())
            name->SetTextValue(PlayerInfo->DisplayedName);
        if (Marvolt::Text* score = TextScores.get(); score && score->TextValue().empty())
            score->SetTextValue(ScoreText(PlayerInfo->Score()));
    }
    if (PhotoView* photo = Photo.get())
        photo->OnVisible(visible);
}

bool PlayerInfoView::CanUse() const {
    const PhotoView* photo = Photo.get();
    return !photo || !photo->IsDownloadingNow();
}

void PlayerInfoView::Release() {
    if (Marvolt::Text* name = TextName.get())
        name->SetTextValue({});
    if (Marvolt::Text* score = TextScores.get())
        score->SetTextValue({});
    if (engine::SpriteRenderer* sprite = PrestigeSprite.get())
        sprite->gameObject()->SetActive(false);
    ListItem::Release();
}
