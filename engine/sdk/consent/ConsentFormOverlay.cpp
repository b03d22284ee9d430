/*
 * Runs a two-page modal and turns the player's presses into a string of eleven '1' or '0'
 * characters. The constructor opens a backdrop that lasts as long as the form, and NewPage swaps
 * the panel on it. Every button that ends the form goes through Choose, which takes the backdrop
 * down before it reports. The button handlers capture this object, so it has to live while its
 * buttons can be pressed.
 */
#include "engine/sdk/consent/ConsentFormOverlay.h"

#include "platform/ui/Image.h"

namespace engine {

namespace {

constexpr platform::Color kPrimary{0.1f, 0.45f, 0.85f, 1};
constexpr platform::Color kSecondary{0.9f, 0.92f, 0.95f, 1};
constexpr platform::Color kOn{0.78f, 0.9f, 0.8f, 1};
constexpr platform::Color kOff{0.93f, 0.93f, 0.93f, 1};

// The IAB TCF v2.2 purposes, in their order.
constexpr std::array<const char*, ConsentFormOverlay::kPurposeCount> kPurposes = {
    "Store and/or access information on a device",
    "Use limited data to select advertising",
    "Create profiles for personalised advertising",
    "Use profiles to select personalised advertising",
    "Create profiles to personalise content",
    "Use profiles to select personalised content",
    "Measure advertising performance",
    "Measure content performance",
    "Understand audiences through statistics or combinations of data from different sources",
    "Develop and improve services",
    "Use limited data to select content",
};

// The index counts from 0 and the label from 1: (6, true) gives "[x] 7. Measure advertising
// performance". The index must be below kPurposeCount.
std::string PurposeLabel(int index, bool on) {
  return std::string(on ? "[x] " : "[ ] ") + std::to_string(index + 1) + ". " + kPurposes[index];
}

}  // namespace

ConsentFormOverlay::ConsentFormOverlay(OverlayLayer& layer, std::string appName, Chosen chosen)
    : layer_(layer), appName_(std::move(appName)), chosen_(std::move(chosen)) {
  form_ = layer_.Backdrop("Consent Form").gameObject();
  ShowFirstPage();
}

// Replaces the current page, if there is one, with an empty panel of the given size. It
// dereferences form_, so it may be called only while the form is open.
platform::RectTransform& ConsentFormOverlay::NewPage(platform::Vec2 size) {
  if (platform::GameObject* old = page_.get()) layer_.world().Destroy(*old);
  platform::RectTransform& page = layer_.Panel(*form_->GetComponent<platform::RectTransform>(), size);
  page_ = page.gameObject();
  return page;
}

void ConsentFormOverlay::ShowFirstPage() {
  platform::RectTransform& page = NewPage({960, 1180});
  layer_.Label(page, "Title", appName_ + " asks for your consent to use your personal data to:", 48, 56, 140,
               platform::TextAnchor::MiddleLeft);
  layer_.Label(page, "Explanation",
               "Personalised advertising and content, advertising and content measurement, audience research "
               "and services development. Your personal data will be processed and information from your device "
               "(cookies, unique identifiers and other device data) may be stored by, accessed by and shared "
               "with third-party vendors, or used specifically by this app. You can change your choices at any "
               "time in the app's privacy settings.",
               36, 220, 560, platform::TextAnchor::UpperLeft);
  layer_.LabelledButton(page, "Consent", "Consent", {0, 340}, {820, 110}, kPrimary).onClick.Subscribe([this] {
    Choose(std::string(kPurposeCount, '1'));
  });
  layer_.LabelledButton(page, "Do not consent", "Do not consent", {0, 210}, {820, 110}, kSecondary)
      .onClick.Subscribe([this] { Choose(std::string(kPurposeCount, '0')); });
  layer_.LabelledButton(page, "Manage options", "Manage options", {0, 80}, {820, 110}, kSecondary)
      .onClick.Subscribe([this] { ShowManageOptions(); });
}

void ConsentFormOverlay::ShowManageOptions() {
  // Every switch starts off, matching the labels and colours the rows are built with. Confirming
  // without touching one therefore gives the same eleven zeros as "Do not consent".
  granted_.fill(false);
  constexpr float kRowHeight = 104;
  constexpr float kFirstRow = 1440;
  platform::RectTransform& page = NewPage({1000, 1760});
  layer_.Label(page, "Title", "Manage your data", 48, 40, 90, platform::TextAnchor::MiddleLeft);
  for (int i = 0; i < kPurposeCount; ++i) {
    // Each row sits 104 units below the one before, from 1440 for purpose 1 to 400 for purpose 11,
    // and is 92 high, which leaves a gap of 12.
    platform::Button& row =
        layer_.LabelledButton(page, "Purpose " + std::to_string(i + 1), PurposeLabel(i, false),
                              {0, kFirstRow - kRowHeight * static_cast<float>(i)}, {920, kRowHeight - 12}, kOff);
    platform::Text& label = ButtonLabel(row);
    label.alignment = platform::TextAnchor::MiddleLeft;
    label.fontSize = label.maxSize = 32;
    platform::Image* fill = row.GetComponent<platform::Image>();
    // The label and fill belong to the row whose click runs this handler, so holding them by
    // reference and pointer works for as long as the row exists; the index is copied because the
    // loop variable is gone by then.
    row.onClick.Subscribe([this, i, &label, fill] {
      granted_[i] = !granted_[i];
      label.SetText(PurposeLabel(i, granted_[i]));
      fill->SetColor(granted_[i] ? kOn : kOff);
    });
  }
  layer_.LabelledButton(page, "Confirm choices", "Confirm choices", {0, 90}, {820, 110}, kPrimary)
      .onClick.Subscribe([this] {
        std::string purposes;
        // Array order is string order: with only purposes 1 and 7 on, the result is "10000010000".
        for (const bool on : granted_) purposes += on ? '1' : '0';
        Choose(purposes);
      });
}

// Ends the form and reports once, since the callback is moved out. Both references are cleared
// first, so openForm() is already null when the callback runs. No member may be touched after that
// call; the purposes string belongs to the caller and outlives the form.
void ConsentFormOverlay::Choose(const std::string& purposes) {
  if (platform::GameObject* form = form_.get()) layer_.world().Destroy(*form);
  form_.reset();
  page_.reset();
  const Chosen done = std::move(chosen_);  // the owner may delete this form from inside
  done(purposes);
}

}  // namespace engine
