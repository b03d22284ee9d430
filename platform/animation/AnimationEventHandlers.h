// The receivers of one component's animation events, by function name. A scene builder wires
// them where the scene is assembled:
//   animator.SetEventHandler("OnReadyToShoot", [&data] { data.OnReadyToShoot(); });
// Dispatch finds a handler by the event's name hash (no string work per frame); events without a
// handler are ignored. Handlers may replace or remove handlers, themselves included.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimationHash.h"

namespace platform {

class AnimationEventHandlers {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  // Registers `handler` under `functionName`, replacing any earlier one; an empty one removes it.
  void Set(std::string_view functionName, Handler handler) {
    const int hash = AnimationHash(functionName);
    std::erase_if(entries_, [hash](const Entry& e) { return e.hash == hash; });
    if (handler) entries_.push_back({hash, std::make_shared<Handler>(std::move(handler))});
  }

  template <typename F>
  requires(std::invocable<F> && !std::invocable<F, const AnimationEvent&>) void Set(std::string_view functionName,
                                                                                    F handler) {
    Set(functionName, Handler([h = std::move(handler)](const AnimationEvent&) mutable { h(); }));
  }

  void Dispatch(const AnimationEvent& event) const {
    for (const Entry& entry : entries_) {
      if (entry.hash != event.nameHash) continue;
      const std::shared_ptr<Handler> keep = entry.handler;  // survives a replacement during the call
      (*keep)(event);
      return;
    }
  }

 private:
  struct Entry {
    int hash;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
