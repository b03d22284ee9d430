/*
 * Holds the shader text for meshes, shadow casters, sky, ribbons, particles and UI. The 3D stages
 * carry no version line and rely on kPrelude being joined in front, while the two UI stages are
 * complete by themselves. Data runs from attributes at fixed locations through the vertex stage's
 * outputs to fragment inputs of the same name, so a change to a name or location has to be made on
 * both sides, the C++ vertex setup included.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine::shaders {

// Has to be the first piece, since #version must come before any other code. The std140 layout
// fixes each member's offset, so reordering or inserting one means changing the C++ struct too.
// FogFactor rounds the mode from a float; linear fog from 10 to 50 leaves (50 - 20) / 40 = 0.75 of
// the colour at distance 20, and when the range is empty or reversed it becomes a hard cut at the
// end distance. SkyColor blends by the height of the unit direction, so straight up gives the top
// colour and level gives the horizon.
const std::string_view kPrelude = R"(#version 330 core
layout(std140) uniform Frame {
  mat4 uView;
  mat4 uProjection;
  mat4 uViewProjection;
  mat4 uInverseViewProjection;
  mat4 uShadowMatrix;
  vec4 uCameraPosition;
  vec4 uCameraRight;
  vec4 uCameraUp;
  vec4 uLightDirection;
  vec4 uLightColor;
  vec4 uAmbient;
  vec4 uFogColor;
  vec4 uFogParams;
  vec4 uSkyTop;
  vec4 uSkyHorizon;
  vec4 uSkyBottom;
  vec4 uShadowParams;
  vec4 uShadowFade;
};

// The fraction of a surface's own colour left at a distance (RenderSettings::FogFactor).
float FogFactor(float distance) {
  int mode = int(uFogParams.x + 0.5);
  if (mode == 1) {
    float span = uFogParams.w - uFogParams.z;
    return span > 0.0 ? clamp((uFogParams.w - distance) / span, 0.0, 1.0) : float(distance < uFogParams.w);
  }
  if (mode == 2) return clamp(exp(-uFogParams.y * distance), 0.0, 1.0);
  if (mode == 3) {
    float d = uFogParams.y * distance;
    return clamp(exp(-d * d), 0.0, 1.0);
  }
  return 1.0;
}

vec3 ApplyFog(vec3 color, vec3 world) {
  return mix(uFogColor.rgb, color, FogFactor(distance(world, uCameraPosition.xyz)));
}

// The sky gradient in a direction (RenderSettings::SkyColor).
vec3 SkyColor(vec3 direction) {
  float height = normalize(direction).y;
  if (height < 0.0) return mix(uSkyHorizon.rgb, uSkyBottom.rgb, -height);
  return mix(uSkyHorizon.rgb, uSkyTop.rgb, height);
}
)";

// Instanced: attributes 3-6 are the model matrix, then colour, emission and the main texture's
// scale (xy) and offset (zw).
const std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
// The depth pass and the shaded pass run this same shader and must land on the same depths.
invariant gl_Position;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  // For a translate-rotate-scale matrix the inverse transpose is the matrix with each axis
  // divided by its squared length.
  vec3 scale2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz), dot(iModel[2].xyz, iModel[2].xyz));
  vNormal = mat3(iModel) * (aNormal / max(scale2, vec3(1e-12)));
  vWorld = world.xyz;
  vUv = aUv * iUvTransform.xy + iUvTransform.zw;
  vColor = iColor;
  vEmission = iEmission.rgb;
  gl_Position = uViewProjection * world;
}
)";

const std::string_view kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
uniform int uLit;
out vec4 fragColor;

// x^40 by squaring: the same highlight as pow() without its exp2 and log2.
float Pow40(float x) {
  float x2 = x * x;
  float x4 = x2 * x2;
  float x8 = x4 * x4;
  float x16 = x8 * x8;
  return x16 * x16 * x8;
}

// 1 in full light, 1 - strength in full shadow, faded out towards the edge of the shadowed
// distance. Two bilinear comparisons a texel either side of the point, along a direction that
// turns from pixel to pixel: a soft edge some three texels wide from half the look-ups of a
// fixed pattern, its grain finer than a pixel's neighbours can tell apart.
float Shadow(vec3 n) {
  if (uShadowParams.x < 0.5) return 1.0;
  vec4 s = uShadowMatrix * vec4(vWorld + n * uShadowParams.z, 1.0);
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
  float turn = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
  vec2 offset = vec2(cos(turn), sin(turn)) * uShadowParams.w;
  float lit = 0.5 * (texture(uShadowMap, vec3(s.xy + offset, s.z)) + texture(uShadowMap, vec3(s.xy - offset, s.z)));
  float fade = smoothstep(uShadowFade.x, uShadowFade.y, distance(vWorld, uCameraPosition.xyz));
  return mix(1.0 - uShadowParams.y * (1.0 - lit), 1.0, fade);
}

void main() {
  vec4 base = texture(uMainTex, vUv) * vColor;
  vec3 color = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPosition.xyz - vWorld);
    vec3 l = uLightDirection.xyz;
    float ndl = dot(n, l);
    // A wrapped Lambert term softens the terminator; the ambient leans towards the sky above.
    float diffuse = clamp((ndl + 0.3) / 1.3, 0.0, 1.0) * uLightDirection.w;
    // A face turned from the light takes neither its diffuse light nor its highlight: no shadow look-ups.
    float shadow = diffuse > 0.0 ? Shadow(n) : 1.0;
    vec3 h = normalize(l + v);
    float specular = Pow40(max(dot(n, h), 0.0)) * 0.22 * smoothstep(0.0, 0.2, ndl) * uLightDirection.w;
    vec3 ambient = uAmbient.rgb * mix(0.6, 1.0, n.y * 0.5 + 0.5);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 4.0) * 0.18;
    color = base.rgb * (ambient + uLightColor.rgb * diffuse * shadow) + uLightColor.rgb * specular * shadow +
            uSkyHorizon.rgb * rim * base.rgb;
  }
  color += vEmission;
  fragColor = vec4(ApplyFog(color, vWorld), base.a);
}
)";

// Reads the position and instance matrix from the same locations as kMeshVertex (the matrix fills
// 3 to 6), so mesh vertex data fits both. The product applies the model matrix first, then the
// light's.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any help from the shader. No colour is output, so a colour buffer bound
// during such a pass needs its writes masked off, or its contents become undefined.
const std::string_view kDepthOnlyFragment = R"(
void main() {}
)";

// One triangle that covers the viewport, wound clockwise like the meshes so that back-face culling
// keeps it; the fragment finds its view direction through the inverse view-projection.
const std::string_view kSkyVertex = R"(
const float kSkyDepth = 0.999999;
out vec2 vNdc;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 2), float((gl_VertexID << 1) & 2));
  vNdc = corner * 2.0 - 1.0;
  // Just inside the far plane, so that it passes the cleared depth however that rounds: drawn
  // after the opaque meshes, it shades only the pixels they left empty.
  gl_Position = vec4(vNdc, kSkyDepth, 1.0);
}
)";

// Takes the pixel's points on the near and far planes back to world space, each divided by its own
// w, and uses their difference as the view ray. This also holds for an orthographic camera, whose
// rays are parallel and so share one sky colour. The ray's length does not matter, as SkyColor
// normalizes it.
const std::string_view kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  // Half a step of ordered noise keeps the gradient from banding in 8 bits.
  float dither = (fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)) * 52.9829189) - 0.5) / 255.0;
  fragColor = vec4(SkyColor(direction) + dither, 1.0);
}
)";

// Positions arrive in world space from GlRibbonPass, so there is no model matrix. Locations 0 and
// 1 match the attributes its constructor sets up.
const std::string_view kRibbonVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vWorld = aPosition;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Ribbons are unlit. Fog changes only the colour and leaves the alpha alone, so a distant ribbon
// blends towards the fog colour at its own opacity.
const std::string_view kRibbonFragment = R"(
in vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(ApplyFog(vColor.rgb, vWorld), vColor.a); }
)";

// Instanced camera-facing quads: a centre and a size (the diameter), and a colour per particle.
const std::string_view kParticleVertex = R"(
layout(location = 0) in vec4 iCenterSize;
layout(location = 1) in vec4 iColor;
out vec2 vCorner;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec3 world = iCenterSize.xyz + (uCameraRight.xyz * corner.x + uCameraUp.xyz * corner.y) * (iCenterSize.w * 0.5);
  vCorner = corner;
  vWorld = world;
  vColor = iColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// vCorner runs from -1 to 1 and is remapped to 0 to 1 for the texture. The untextured sprite keeps
// full alpha out to radius 0.35, half at 0.675 and none from 1 on, so the quad's corners, at about
// 1.41, are discarded.
const std::string_view kParticleFragment = R"(
in vec2 vCorner;
in vec3 vWorld;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform int uTextured;
out vec4 fragColor;
void main() {
  vec4 color = vColor;
  if (uTextured == 1) {
    color *= texture(uMainTex, vCorner * 0.5 + 0.5);
  } else {
    // A soft round sprite: solid in the middle, fading out to the rim.
    float r = length(vCorner);
    color.a *= 1.0 - smoothstep(0.35, 1.0, r);
  }
  if (color.a <= 0.002) discard;
  fragColor = vec4(ApplyFog(color.rgb, vWorld), color.a);
}
)";

// Screen-space quads in pixels. aLocal is the point in the element's own frame (pixels from its
// centre) and aShape holds its half size, corner radius and mode (0 a rectangle, 1 a glyph's
// fill, 2 a glyph's outline, 3 a sprite: a rectangle tinting its texture). aParams is the fill
// (method, amount, origin, clockwise) of a rectangle or sprite, or the distance-field threshold
// and smoothing of a glyph.
const std::string_view kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aParams;
uniform vec2 uScreenSize;
out vec2 vLocal;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vParams;
void main() {
  vLocal = aLocal;
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vParams = aParams;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Glyph modes turn a distance-field sample into soft alpha; the others use a signed distance,
// negative inside, with half alpha on the edge. The corner radius is capped at the smaller half
// size: 30 on a 50 by 20 half size becomes 20. A straight fill of 0.25 over 100 pixels keeps the
// first 25 from the low edge, or the last 25 when the origin is not 0. A radial fill measures the
// angle from the start direction, and multiplying it by the radius gives arc length in pixels, so
// its edges stay one pixel soft at any distance from the centre.
const std::string_view kUiFragment = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vParams;
uniform sampler2D uTexture;
out vec4 fragColor;

const float kTau = 6.28318530718;

float RoundedRectDistance(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// How much of the pixel the fill keeps (1 inside, 0 outside, soft over a pixel at its edges).
float FillCoverage(vec2 p, vec2 halfSize) {
  int method = int(vParams.x + 0.5);
  float amount = vParams.y;
  int origin = int(vParams.z + 0.5);
  if (amount >= 1.0) return 1.0;
  if (amount <= 0.0) return 0.0;
  if (method == 0 || method == 1) {
    int axis = method;
    float along = p[axis] + halfSize[axis];  // pixels from the low edge
    float size = 2.0 * halfSize[axis];
    float edge = origin == 0 ? amount * size - along : along - (1.0 - amount) * size;
    return clamp(edge + 0.5, 0.0, 1.0);
  }
  vec2 start = origin == 0 ? vec2(0, -1) : origin == 1 ? vec2(1, 0) : origin == 2 ? vec2(0, 1) : vec2(-1, 0);
  float turn = vParams.w > 0.5 ? -1.0 : 1.0;  // clockwise on a screen whose y is up
  float cross2 = start.x * p.y - start.y * p.x;
  float angle = atan(turn * cross2, dot(start, p));
  if (angle < 0.0) angle += kTau;
  float r = length(p);
  return clamp(0.5 + (amount * kTau - angle) * r, 0.0, 1.0) * clamp(0.5 + angle * r, 0.0, 1.0);
}

void main() {
  vec4 color = vColor;
  int mode = int(vShape.w + 0.5);
  if (mode == 1 || mode == 2) {
    float value = texture(uTexture, vUv).r;
    color.a *= smoothstep(vParams.x - vParams.y, vParams.x + vParams.y, value);
  } else {
    if (mode == 3) color *= texture(uTexture, vUv);
    vec2 halfSize = vShape.xy;
    float d = RoundedRectDistance(vLocal, halfSize, min(vShape.z, min(halfSize.x, halfSize.y)));
    float w = max(fwidth(d), 1e-4);
    color.a *= clamp(0.5 - d / w, 0.0, 1.0) * FillCoverage(vLocal, halfSize);
  }
  if (color.a <= 0.002) discard;
  fragColor = color;
}
)";

}  // namespace engine::shaders
