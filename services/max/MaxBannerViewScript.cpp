/*
 * Tracks whether a MAX banner is loaded and showing, and leaves the kit calls to the format's Kit
 * methods. Subscribed events are posted to OnLoaded and OnLoadFailed, which set isloaded; Show
 * depends on that flag, so Subscribe must have run before a banner can appear.
 */
#include "services/max/MaxBannerViewScript.h"

#include "services/ServicesContext.h"

namespace KestrowMediation {

void MaxBannerViewScript::Load() {
  if (!MaxMediationIsInitialized()) return;
  KitCreate();
  Hide();
}

void MaxBannerViewScript::SubscribeEvents() {
  const AdLifeline::Poster post = OnMainThread();
  // Load results are posted since they change members; the revenue handler captures only the
  // analytics pointer and report function, so it runs directly without using the adapter.
  KitSetEvents({
      .OnAdLoadedEvent = [post, this](const std::string&, const platform::MaxAdInfo&) { post([this] { OnLoaded(); }); },
      .OnAdLoadFailedEvent = [post, this](
                                 const std::string&,
                                 const platform::MaxErrorInfo& error) { post([this, error] { OnLoadFailed(error); }); },
      .OnAdRevenuePaidEvent = [analytics = &context().analytics(), report = traits_.report](
                                  const std::string&,
                                  const platform::MaxAdInfo& adInfo) { report(*analytics, adInfo); },
  });
}

void MaxBannerViewScript::OnLoaded() {
  isloaded = true;
  callbackreceived = true;
  print().Message(Print::Tag::AdsServerCallBack, adName, " loaded");
}

void MaxBannerViewScript::OnLoadFailed(const platform::MaxErrorInfo& error) {
  // Blocks the next Show until a load succeeds, but does not hide a banner already showing.
  isloaded = false;
  callbackreceived = true;
  print().Message(Print::Tag::AdsServerCallBack, adName, traits_.loadFailed, platform::NameOf(error.code));
}

void MaxBannerViewScript::Show(platform::MaxBannerPosition position, bool usefixedposition,
                               platform::Vec2 fixedposition) {
  // A banner already showing ignores the new position as well; Hide must come first.
  if (Showing() || !isloaded) return;
  SetShowing(true);
  KitShow();
  if (usefixedposition) {
    // The point replaces the named position, although the log below still prints the named one.
    KitMove(fixedposition);
  } else {
    KitMove(position);
  }
  print().Message(Print::Tag::AdsCall, adName, isloaded, "Position", platform::NameOf(position));
}

void MaxBannerViewScript::Hide() {
  // Makes repeated calls harmless: KitHide runs once for each Show.
  if (!Showing()) return;
  SetShowing(false);
  KitHide();
}

}  // namespace KestrowMediation
