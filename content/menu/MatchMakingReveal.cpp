/*
 * Takes the opponent's card from hidden, through passing candidates, to the chosen opponent.
 * OnEnable resets the card and starts Shuffle, the coroutine that paces the rest: it calls
 * ShowCandidate on a step timer, then has the ShuffleIconsHandler pick and gives the result to
 * ShowOpponent. The show methods look the card up again through Card on each call, and a missing
 * card or image leaves that step undone.
 */
#include "content/menu/MatchMakingReveal.h"

#include <algorithm>

#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

namespace content {

namespace {

constexpr float kPopScale = 1.25f;  // the revealed picture starts this big and settles
constexpr float kPopSeconds = 0.35f;
constexpr float kFlickScale = 1.12f;  // each candidate's avatar twitches as it flicks past
constexpr float kCandidateAlpha = 0.75f;

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (platform::Text* t = text.get()) t->SetText(value);
}

std::string Initial(const std::string& name) { return name.empty() ? std::string("?") : name.substr(0, 1); }

}  // namespace

void MatchMakingReveal::OnEnable() {
  HideOpponent();
  StartCoroutine(Shuffle());
}

// Gives the first card of the type, or null without a handler or a match. The pointer leads into
// the handler's own list, so callers use it within one call and don't hold it across a co_await.
const MatchMakingData* MatchMakingReveal::Card(RoundModePlayerType type) const {
  const MatchMakingHandler* handler = matchMakingHandler.get();
  if (!handler) return nullptr;
  for (const MatchMakingData& card : handler->playerMatchMakingData) {
    if (card.type == type) return &card;
  }
  return nullptr;
}

platform::Image* MatchMakingReveal::OpponentPicture() const {
  const MatchMakingData* card = Card(RoundModePlayerType::Opponent);
  return card && !card->playerProfileImages.empty() ? card->playerProfileImages.back().get() : nullptr;
}

// Sets the colour only, never the sprite; a sprite the catalogue doesn't know, or no catalogue,
// gives the fallback.
void MatchMakingReveal::Paint(platform::Image* image, const platform::Sprite& sprite, platform::Color fallback) const {
  if (!image) return;
  const SpriteArt* art = sprites ? sprites->Find(sprite.name) : nullptr;
  image->SetColor(art ? art->color : fallback);
}

void MatchMakingReveal::ShowPlayer() {
  const MatchMakingData* card = Card(RoundModePlayerType::Player);
  // The avatar's present colour is the fallback, so an unknown sprite leaves it as it was.
  if (platform::Image* avatar = card ? card->playerAvatar.get() : nullptr)
    Paint(avatar, avatar->sprite(), avatar->color());
}

void MatchMakingReveal::HideOpponent() {
  const MatchMakingData* card = Card(RoundModePlayerType::Opponent);
  if (!card) return;
  for (platform::Image* image : {OpponentPicture(), card->playerAvatar.get()}) {
    if (!image) continue;
    image->SetSprite({});
    image->SetColor(hiddenFace);
    // The panel may have closed during a flick or a pop, leaving the scale above 1.
    image->transform().SetLocalScale({1, 1, 1});
  }
  SetText(opponentInitial, "");
  SetText(card->playerName, searchingName);
  SetText(card->noOfWins, "?");
}

void MatchMakingReveal::ShowCandidate(const ShuffleData& candidate) {
  const MatchMakingData* card = Card(RoundModePlayerType::Opponent);
  if (!card) return;
  if (platform::Image* avatar = card->playerAvatar.get()) {
    Paint(avatar, candidate.playerAvatar, hiddenFace);
    // Paint overwrites the whole colour, so the alpha has to come after it; ShowOpponent paints
    // again without it.
    avatar->SetColor(avatar->color().WithAlpha(kCandidateAlpha));
    avatar->transform().SetLocalScale({kFlickScale, kFlickScale, 1});
    // Settling takes exactly one step, so the avatar is due back at 1 as the next candidate
    // arrives.
    if (auto* tweens = world().TryGet<platform::Tweens>()) tweens->Scale(avatar->transform(), 1.0f, shuffleStepSeconds);
  }
  SetText(card->playerName, candidate.playerName);
}

void MatchMakingReveal::ShowOpponent(const ShuffleData& opponent) {
  const MatchMakingData* card = Card(RoundModePlayerType::Opponent);
  if (!card) return;
  platform::Image* picture = OpponentPicture();
  Paint(picture, opponent.playerProfileImage, hiddenFace);
  Paint(card->playerAvatar.get(), opponent.playerAvatar, hiddenFace);
  if (platform::Image* avatar = card->playerAvatar.get()) avatar->transform().SetLocalScale({1, 1, 1});
  SetText(opponentInitial, Initial(opponent.playerName));
  if (!picture) return;
  // OutBack overshoots its target: the picture shrinks from 1.25 to slightly under 1, then comes
  // back.
  picture->transform().SetLocalScale({kPopScale, kPopScale, 1});
  if (auto* tweens = world().TryGet<platform::Tweens>())
    tweens->Scale(picture->transform(), 1.0f, kPopSeconds).SetEase(platform::Ease::OutBack);
}

platform::Routine MatchMakingReveal::Shuffle() {
  // The panel opens before the search fills the player's card with the equipped character.
  co_await platform::NextFrame{};
  ShowPlayer();
  if (!matchMakingHandler || !shuffleIconsHandler) co_return;
  // With a countdown of 5 and a lead of 2 the reveal comes at 3 seconds; a countdown of 1 is
  // clamped to 0, which skips the loop and picks at once.
  const float revealAt = std::max(0.0f, static_cast<float>(matchMakingHandler->matchMakingTime) - revealLeadSeconds);
  const ShuffleDataScriptable* pool = shuffleIconsHandler->shuffleDataScriptable;
  // The flicker walks the pool in order: the draw itself is the picker's, from the world's seed.
  // Time is summed frame by frame, so the reveal keeps its lead on the countdown at any frame rate.
  std::size_t next = 0;
  float nextFlick = 0;
  for (float elapsed = 0; elapsed < revealAt; elapsed += world().time().deltaTime) {
    // One flick at most per frame: after a long frame nextFlick lags behind, and the following
    // frames flick one by one until it catches up. An empty pool still waits out the time.
    if (elapsed >= nextFlick && pool && !pool->playerShuffleData.empty()) {
      ShowCandidate(pool->playerShuffleData[next % pool->playerShuffleData.size()]);
      ++next;
      nextFlick += shuffleStepSeconds;
    }
    co_await platform::NextFrame{};
  }
  // Read again because the handler may have gone during the awaits above.
  ShuffleIconsHandler* picker = shuffleIconsHandler.get();
  if (!picker) co_return;
  // The pick has to come first, as enemyProfileData is read right after it.
  picker->SelectPlayerAvatar();
  ShowOpponent(picker->enemyProfileData);
}

}  // namespace content
