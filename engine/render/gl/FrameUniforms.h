// The per-camera values every 3D pass reads, laid out as the std140 uniform block "Frame" of the
// shader prelude (GlShaderSources.cpp): only mat4 and vec4 members, so C++ and GLSL agree.
#pragma once

#include "platform/math/Math.h"

namespace engine {

struct FrameUniforms {
  platform::Mat4 view{1};
  platform::Mat4 projection{1};
  platform::Mat4 viewProjection{1};
  platform::Mat4 inverseViewProjection{1};
  platform::Mat4 shadowMatrix{1};  // world to shadow-map texture coordinates and depth
  platform::Vec4 cameraPosition{0};
  platform::Vec4 cameraRight{1, 0, 0, 0};  // billboards face the camera along these
  platform::Vec4 cameraUp{0, 1, 0, 0};
  platform::Vec4 lightDirection{0};  // xyz towards the light; w is 1 when there is a light
  platform::Vec4 lightColor{0};      // rgb times intensity
  platform::Vec4 ambient{0};
  platform::Vec4 fogColor{0};
  platform::Vec4 fogParams{0};  // mode (0 off, 1 linear, 2 exp, 3 exp2), density, start, end
  platform::Vec4 skyTop{0};
  platform::Vec4 skyHorizon{0};
  platform::Vec4 skyBottom{0};
  platform::Vec4 shadowParams{0};  // on, strength, normal offset (world units), texel size
  platform::Vec4 shadowFade{0};    // distance where shadows start fading, where they are gone
};

}  // namespace engine
