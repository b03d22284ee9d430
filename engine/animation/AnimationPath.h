// Resolves a clip path ("" or "Spine/Arm_L": child names, one per level) below a root object.
#pragma once

#include <string_view>

namespace platform {
class GameObject;
}

namespace engine {

platform::GameObject* FindByPath(platform::GameObject& root, std::string_view path);

}  // namespace engine
