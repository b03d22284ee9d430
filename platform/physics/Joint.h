// The base of the joints that tie this object's Rigidbody to `connectedBody` (or, without one, to
// a fixed point in the world). The joint frame sits at `anchor` in this object's local space with
// its primary `axis`; the pose of both bodies when the joint enters the simulation is its rest
// pose. Connected bodies do not collide with each other unless `enableCollision` is set.
#pragma once

#include <type_traits>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {

class PhysicsRecord;
class PhysicsSimulation;
class Rigidbody;

class Joint : public Component {
 public:
  ~Joint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody* body);
  const Vec3& anchor() const { return anchor_; }
  void SetAnchor(const Vec3& anchor);
  const Vec3& axis() const { return axis_; }
  void SetAxis(const Vec3& axis);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);

 protected:
  // Tells the simulation to rebuild the constraint with the new settings.
  void SettingsChanged();
  // Sets one setting, then tells the simulation.
  template <typename T>
  void Adjust(T& setting, std::type_identity_t<T> value) {
    setting = value;
    SettingsChanged();
  }

 private:
  friend class PhysicsSimulation;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  PhysicsSimulation* physics_ = nullptr;
  PhysicsRecord* record_ = nullptr;  // set while the joint is in the simulation
  Ref<Rigidbody> connectedBody_;
  Vec3 anchor_{0, 0, 0};
  Vec3 axis_{1, 0, 0};
  bool enableCollision_ = false;
};

}  // namespace platform
