/*
 * Shows toasts one at a time from a first-in, first-out queue. ShowToast queues the message and
 * starts it at once if the screen is free. ShowNext builds the bubble, whose own Update ages it,
 * removes it and calls ShowNext again, so the chain runs until the queue is empty.
 */
#include "engine/sdk/overlay/ToastOverlay.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr int kFontSize = 40;
constexpr float kPadding = 48;
constexpr float kMaxWidth = 960;
constexpr float kBottomOffset = 220;

// The toast has no text measure to go by: about half the font size per character fits the
// baked font's average advance, and best fit shrinks what is still too long.
float BubbleWidth(std::string_view message) {
  // Ten characters give 96 + 22 * 10 = 316 units; from 40 characters on, the 960 cap applies. The
  // size counts bytes, so multi-byte characters widen the bubble more.
  return std::min(kMaxWidth, kPadding * 2 + 0.55f * kFontSize * static_cast<float>(message.size()));
}

}  // namespace

void ToastOverlay::ShowToast(std::string_view message) {
  waiting_.emplace_back(message);
  if (!shown_) ShowNext();
}

void ToastOverlay::ShowNext() {
  // Cleared before the empty check, so that after the last toast the next ShowToast sees a free
  // screen and starts immediately.
  shown_.reset();
  if (waiting_.empty()) return;
  const std::string message = std::move(waiting_.front());
  waiting_.pop_front();

  platform::RectTransform& rect = platform::CreateUiObject(layer_.world(), "Toast: " + message, &layer_.Root());
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, kBottomOffset});
  rect.SetSizeDelta({BubbleWidth(message), kFontSize + kPadding});
  platform::GameObject& object = rect.gameObject();
  // Lets pointers through to whatever lies under the toast; Update also needs this group for the
  // fade.
  object.AddComponent<platform::CanvasGroup>().blocksRaycasts = false;
  platform::Image& bubble = object.AddComponent<platform::Image>();
  bubble.SetColor({0.2f, 0.2f, 0.2f, 0.9f});
  bubble.cornerRadius = (kFontSize + kPadding) * 0.5f;

  platform::RectTransform& textRect = platform::CreateUiObject(layer_.world(), "Message", &rect);
  textRect.Stretch({kPadding * 0.5f, 0}, {-kPadding * 0.5f, 0});
  platform::Text& text = textRect.gameObject().AddComponent<platform::Text>();
  text.SetText(message);
  text.fontSize = kFontSize;
  text.maxSize = kFontSize;
  text.bestFit = true;

  object.AddComponent<ToastBubble>().owner = this;
  shown_ = object;
}

void ToastBubble::Update() {
  age_ += world().time().unscaledDeltaTime;
  // Negative until two seconds have passed, which the clamp turns into full opacity. At 2.25 s
  // alpha is 1 - 0.25 / 0.5 = 0.5, and at 2.5 s the bubble goes.
  const float fading = age_ - ToastOverlay::kShortSeconds;
  GetComponent<platform::CanvasGroup>()->alpha = std::clamp(1.0f - fading / ToastOverlay::kFadeSeconds, 0.0f, 1.0f);
  if (fading < ToastOverlay::kFadeSeconds) return;
  world().Destroy(gameObject());
  owner->ShowNext();
}

}  // namespace engine
