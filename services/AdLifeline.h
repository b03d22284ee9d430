// Carries an ad network's notifications from the network's threads to the main thread, for an
// adapter that may be gone by the time they arrive: a posted action runs only while the
// lifeline's owner lives. The poster is a value the network's handlers capture; copying and
// calling it is safe on any thread.
#pragma once

#include <functional>
#include <memory>

#include "services/MainThreadQueue.h"

namespace KestrowMediation {

class AdLifeline {
 public:
  class Poster {
   public:
    void operator()(std::function<void()> action) const { PostToMainThread(queue_, std::move(action), alive_); }

   private:
    friend class AdLifeline;
    Poster(std::weak_ptr<MainThreadQueue> queue, std::weak_ptr<const bool> alive)
        : queue_(std::move(queue)), alive_(std::move(alive)) {}
    std::weak_ptr<MainThreadQueue> queue_;
    std::weak_ptr<const bool> alive_;
  };

  explicit AdLifeline(std::weak_ptr<MainThreadQueue> queue) : queue_(std::move(queue)) {}

  Poster poster() const { return Poster(queue_, alive_); }

 private:
  std::weak_ptr<MainThreadQueue> queue_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace KestrowMediation
