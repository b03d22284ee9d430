// Builds the Bullet constraint of a joint between two built bodies (or a body and the world):
// hinge joints as btHingeConstraint about the frame's Z axis, character joints as
// btConeTwistConstraint twisting about the frame's X axis.
#pragma once

#include <memory>

#include "engine/physics/PhysicsProxies.h"

namespace engine {

// Fixes the joint frames from the current poses, the first time only.
void CaptureJointFrames(JointProxy& proxy);
std::unique_ptr<btTypedConstraint> MakeConstraint(const JointProxy& proxy);

}  // namespace engine
