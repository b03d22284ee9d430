// Checked weak references. Every GameObject and Component owns a LifeToken; a Ref to it reads as
// none as soon as the object is destroyed, so a stored reference never dangles.
#pragma once

#include <memory>
#include <type_traits>

namespace platform {

class Object;

struct LifeToken {
  Object* object = nullptr;
};

// Base of everything that can be the target of a Ref.
class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { token_->object = nullptr; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  // True once the object has been destroyed (or its destruction requested).
  bool IsDestroyed() const { return token_->object == nullptr; }

 protected:
  void ExpireReferences() { token_->object = nullptr; }

 private:
  std::shared_ptr<LifeToken> token_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : token_(target ? target->lifeToken() : nullptr) {}
  Ref(T& target) : token_(target.lifeToken()) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.token()) {}

  // The target, or nullptr once it has been destroyed.
  T* get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { token_.reset(); }
  const std::shared_ptr<LifeToken>& token() const { return token_; }

 private:
  std::shared_ptr<LifeToken> token_;
};

}  // namespace platform
