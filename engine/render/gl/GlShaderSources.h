// The GLSL 3.30 sources of the renderer's programs. Every 3D program starts with kPrelude: the
// per-camera uniform block (FrameUniforms.h mirrors its layout) and the fog and sky helpers, so
// all passes agree on them.
#pragma once

#include <string_view>

namespace engine::shaders {

extern const std::string_view kPrelude;

extern const std::string_view kMeshVertex;
extern const std::string_view kMeshFragment;
extern const std::string_view kShadowVertex;
extern const std::string_view kDepthOnlyFragment;  // the shadow casters and the opaque depth pass
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
extern const std::string_view kRibbonVertex;
extern const std::string_view kRibbonFragment;
extern const std::string_view kParticleVertex;
extern const std::string_view kParticleFragment;
extern const std::string_view kUiVertex;
extern const std::string_view kUiFragment;

}  // namespace engine::shaders
