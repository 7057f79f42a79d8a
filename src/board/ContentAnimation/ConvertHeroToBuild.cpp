/*
 * Runs the conversion as a chain of callbacks on the piece's building: scale down, scale up,
 * change the picture and level, settle. Each step looks the piece and its building up again, and
 * if either is gone it raises OnComplete with the level at once, so whoever waits for the batch is
 * still told.
 */
#include "board/ContentAnimation/ConvertHeroToBuild.h"

#include "board/BoardWorld.h"
#include "board/Build.h"
#include "board/Content.h"
#include "board/ContentData.h"
#include "engine/Audio.h"
#include "foundation/GameSoundManager.h"

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

std::shared_ptr<ConvertHeroToBuild>
ConvertHeroToBuild::Start(Content& content, int level, std::function<void(int)> onComplete, bool test) {
    auto animation = std::make_shared<ConvertHeroToBuild>(content, level, test);
    // Subscribed before Play, which raises OnComplete immediately when there is no building.
    animation->OnComplete.Add(std::move(onComplete));
    animation->Play();
    return animation;
}

void ConvertHeroToBuild::Play() {
    Content* content = _content.get();
    if (!content || !content->Build) {
        OnComplete.SafeInvoke(_level);
        return;
    }
    // The callbacks share ownership of the animation, so it lives through the chain even if the
    // caller drops the returned pointer.
    auto self = shared_from_this();
    content->Build->AnimationScaleDown([self] {
        Content* c = self->_content.get();
        if (!c || !c->Build) {
            self->OnComplete.SafeInvoke(self->_level);
            return;
        }
        if (self->_test)
            engine::Audio::PlaySound(GameSoundManager::Instance().HeroesTurnToBuildRandom());
        c->Build->AnimationScaleUp(
            [self] {
                Content* c2 = self->_content.get();
                if (!c2 || !c2->Build) {
                    self->OnComplete.SafeInvoke(self->_level);
                    return;
                }
                // The text and dust come up at full stretch, together with the change of picture.
                if (BoardWorld& world = BoardWorld::Current(); world.HasEffects()) {
                    world.LevelUpText(self->_level, c2);
                    world.Dust(c2->transform());
                }
                c2->Build->SetSpriteName(
                    ContentData::GetSpriteNameByTypeAndLevel(c2->Type(), c2->Build->Level()));
                c2->Build->SetLevel(self->_level);
                c2->Build->AnimationScaleNormal([self] { self->OnComplete.SafeInvoke(self->_level); });
            },
            false);
    });
}

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
