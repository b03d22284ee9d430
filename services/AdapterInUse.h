// How the network managers reach a format's adapter: only when the format is in use. A format
// not in use counts as answered, so the start-up strategy never waits on it.
#pragma once

#include "platform/core/Ref.h"

namespace KestrowMediation {

template <typename T>
T* InUse(const platform::Ref<T>& adapter) {
  T* found = adapter.get();
  return found && found->IsUsing ? found : nullptr;
}

template <typename T>
bool CallBackReceived(const platform::Ref<T>& adapter) {
  const T* found = adapter.get();
  return !found || !found->IsUsing || found->callbackreceived;
}

}  // namespace KestrowMediation
