/*
 * Photographs one object: Render fits a hidden camera to the sphere round its shown meshes, draws
 * them with a mesh pass of its own, and shrinks the pixels it reads back into a texture. Render
 * stores each finished picture if there is a cache but never looks there first, so a caller
 * wanting the saved one asks Cached before it. Both build the file name and look key from the same
 * mesh list and pose, and a saved picture is found again only while they agree.
 */
#include "engine/render/gl/GlPortraitStudio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/cache/BlobCache.h"
#include "engine/cache/ByteCodec.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/PortraitLookKey.h"
#include "platform/device/Screen.h"

namespace engine {
namespace {

using platform::Vec3;
using platform::Vec4;

// Has to match the binding point that the shader programs give their Frame block, as
// GlParticlePass does with its own.
constexpr GLuint kFrameBinding = 0;
constexpr int kSupersample = 2;

std::string PictureNameOf(const platform::GameObject& subject) { return "Portrait_" + subject.name(); }

// The scale touches the colour channels only; alpha passes through unchanged.
Vec4 ToVec4(const platform::Color& c, float scale = 1) { return {c.r * scale, c.g * scale, c.b * scale, c.a}; }

struct Sphere {
  Vec3 center;
  float radius;
};

// The sphere round the world-space boxes of the meshes, or radius 0 when there are none.
Sphere BoundsOf(const std::vector<platform::MeshRenderer*>& renderers) {
  // Starts inside out so that the first corner replaces both ends. It takes lowest() because min()
  // of a float is the smallest positive value.
  Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const platform::MeshRenderer* renderer : renderers) {
    const platform::Mesh& mesh = *renderer->mesh();
    const platform::Mat4 model = renderer->transform().localToWorldMatrix();
    // Bits 0, 1 and 2 of the corner pick the maximum in x, y and z: corner 5 is max x, min y, max
    // z. All eight are transformed, since under a rotation any of them can become the extreme one.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local(corner & 1 ? mesh.boundsMax.x : mesh.boundsMin.x,
                       corner & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                       corner & 4 ? mesh.boundsMax.z : mesh.boundsMin.z);
      const Vec3 world(model * Vec4(local, 1));
      low = glm::min(low, world);
      high = glm::max(high, world);
    }
  }
  // With no meshes the box is still inside out, and its diagonal would overflow to infinity
  // instead of giving radius 0.
  if (renderers.empty()) return {Vec3(0), 0};
  // Half the box's diagonal reaches every corner: a box of 2 by 2 by 1 has diagonal 3 and radius
  // 1.5.
  return {(low + high) * 0.5f, glm::length(high - low) * 0.5f};
}

// Whether the renderer shows when the subject does: every object between them is active.
bool ShownWithSubject(const platform::MeshRenderer& renderer, const platform::GameObject& subject) {
  // Climbs from the renderer's object and stops before the subject, whose own active flag is not
  // read, so an inactive subject can still be pictured.
  for (const platform::Transform* node = &renderer.transform(); node && &node->gameObject() != &subject;
       node = node->parent()) {
    if (!node->gameObject().activeSelf()) return false;
  }
  return true;
}

// The meshes a picture of the subject shows.
std::vector<platform::MeshRenderer*> ShownMeshes(const platform::GameObject& subject) {
  std::vector<platform::MeshRenderer*> renderers;
  for (platform::MeshRenderer* renderer : subject.GetComponentsInChildren<platform::MeshRenderer>(true)) {
    // This filter is what lets BoundsOf dereference each mesh without a check.
    if (renderer->mesh() && !renderer->mesh()->indices.empty() && renderer->enabled() &&
        ShownWithSubject(*renderer, subject))
      renderers.push_back(renderer);
  }
  return renderers;
}

// One cache file per subject: a changed look replaces the subject's old picture.
std::string CacheNameOf(const platform::GameObject& subject) {
  std::string name = "portrait_";
  // Letters, digits and hyphens stay and the rest become underscores, so "Red Knight" gives
  // "portrait_Red_Knight". The cast is needed because isalnum is undefined for negative chars.
  for (const char c : subject.name()) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
  return name;
}

// Width, height, then the raw RGBA bytes. Restored reads the same order, so the two must change
// together.
std::vector<std::uint8_t> Saved(const platform::Texture& picture) {
  ByteWriter out;
  out.Put(static_cast<std::int32_t>(picture.width));
  out.Put(static_cast<std::int32_t>(picture.height));
  out.PutBytes(picture.pixels);
  return std::move(out.bytes());
}

std::shared_ptr<const platform::Texture> Restored(std::span<const std::uint8_t> saved, const std::string& name,
                                                  int size) {
  ByteReader in(saved);
  const auto width = in.Get<std::int32_t>();
  const auto height = in.Get<std::int32_t>();
  // The size must be the one asked for; a picture saved at another size counts as a miss.
  if (!in.ok() || width != size || height != size) return nullptr;
  const std::span<const std::uint8_t> pixels = in.Take(static_cast<std::size_t>(size) * size * 4);
  // The pixels must fill the rest of the data exactly, at four bytes each: a size of 64 needs
  // 16384 bytes, no fewer and no more.
  if (!in.ok() || !in.atEnd()) return nullptr;
  auto picture = std::make_shared<platform::Texture>();
  picture->name = name;
  picture->width = size;
  picture->height = size;
  picture->wrapMode = platform::TextureWrapMode::Clamp;
  picture->pixels.assign(pixels.begin(), pixels.end());
  return picture;
}

}  // namespace

struct GlPortraitStudio::Target {
  int size = 0;  // of the framebuffer, supersampled
  GlTexture color;
  GlTexture depth;
  GlFramebuffer framebuffer;
};

GlPortraitStudio::GlPortraitStudio(platform::World& world) : world_(world) {}

// Defined here, where Target is complete, because the unique_ptr that owns it cannot delete an
// incomplete type.
GlPortraitStudio::~GlPortraitStudio() = default;

// Keeps a single target, so asking for another size frees the old one and ends any reference to
// it. Only a rebuild leaves the framebuffer bound, which is why Render binds it itself.
GlPortraitStudio::Target& GlPortraitStudio::TargetOf(int size) {
  if (target_ && target_->size == size) return *target_;
  target_ = std::make_unique<Target>();
  target_->size = size;
  target_->color = GlTexture::Make();
  glBindTexture(GL_TEXTURE_2D, target_->color.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has one level, and the default minifying filter expects mipmaps, without which it
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  target_->depth = GlTexture::Make();
  glBindTexture(GL_TEXTURE_2D, target_->depth.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  target_->framebuffer = GlFramebuffer::Make();
  glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_->color.get(), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target_->depth.get(), 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  return *target_;
}

// A camera that never draws in the frame: its object stays inactive, so it is in no registry.
platform::Camera& GlPortraitStudio::CameraOf() {
  if (!camera_) {
    camera_ = &world_.CreateGameObject("PortraitCamera");
    // Switched off before the camera component is added, so the component never exists on an
    // active object. DontDestroyOnLoad then keeps the stored pointer good across scene loads.
    camera_->SetActive(false);
    world_.DontDestroyOnLoad(*camera_);
    camera_->AddComponent<platform::Camera>();
  }
  return *camera_->GetComponent<platform::Camera>();
}

std::shared_ptr<const platform::Texture> GlPortraitStudio::Cached(const platform::GameObject& subject,
                                                                  const platform::PortraitPose& pose) {
  const BlobCache* cache = world_.TryGet<BlobCache>();
  if (!cache || pose.size <= 0) return nullptr;
  const std::vector<platform::MeshRenderer*> renderers = ShownMeshes(subject);
  if (renderers.empty()) return nullptr;
  // Null means a miss of any kind, and nothing is drawn here to make up for it.
  const auto saved = cache->Load(CacheNameOf(subject), PortraitLookKey(subject, renderers, pose));
  return saved ? Restored(*saved, PictureNameOf(subject), pose.size) : nullptr;
}

std::shared_ptr<const platform::Texture> GlPortraitStudio::Render(const platform::GameObject& subject,
                                                                  const platform::PortraitPose& pose) {
  const std::vector<platform::MeshRenderer*> renderers = ShownMeshes(subject);
  const Sphere bounds = BoundsOf(renderers);
  // Radius 0 means no shown meshes or no extent to frame. Leaving here also comes before any GL
  // object is made.
  if (bounds.radius <= 0 || pose.size <= 0) return nullptr;
  if (!meshes_) {
    textures_ = std::make_unique<GlTextureCache>();
    meshes_ = std::make_unique<GlMeshPass>(*textures_, nullptr);  // no shadows in portraits
    frame_ = GlBuffer::Make();
  }
  // A registry of its own, holding just the subject's shown meshes, keeps the rest of the world
  // out of the picture.
  RenderRegistry registry;
  for (platform::MeshRenderer* renderer : renderers) registry.meshes.Add(*renderer);

  // A square view: the camera's rectangle is cut to the screen's shorter side.
  platform::Camera& camera = CameraOf();
  const platform::Screen* screen = world_.TryGet<platform::Screen>();
  const float aspect = screen ? static_cast<float>(screen->width()) / static_cast<float>(screen->height()) : 1.0f;
  // On a 1920 by 1080 screen the width becomes 0.5625, a square of 1080 pixels; at aspect 0.5 the
  // height becomes 0.5.
  camera.rect = aspect < 1 ? platform::Rect{0, 0, 1, aspect} : platform::Rect{0, 0, 1 / aspect, 1};
  camera.fieldOfView = pose.fieldOfView;
  // A sphere touches the edges of the view cone at radius / sin(half the angle). For radius 1 and
  // 60 degrees that is 2, and a fill of 0.8 moves the camera back to 2.5.
  const float distance = bounds.radius / std::sin(glm::radians(pose.fieldOfView) * 0.5f) / pose.fill;
  // The planes leave half a radius of room around the sphere. At wide angles the camera can be
  // nearer than 1.5 radii, and the floor of one hundredth of the distance keeps the near plane
  // positive.
  camera.nearClipPlane = std::max(distance - bounds.radius * 1.5f, distance * 0.01f);
  camera.farClipPlane = distance + bounds.radius * 1.5f;
  // The view direction is in the subject's own axes and points from it to the camera, so turning
  // the subject does not change which side is seen.
  const Vec3 toward = glm::normalize(subject.transform().rotation() * pose.viewDirection);
  platform::Transform& eye = camera.transform();
  eye.SetPosition(bounds.center + toward * distance);
  // Within about 18 degrees of vertical the usual up axis is nearly parallel to the view and fixes
  // no stable orientation, so Z takes over.
  eye.LookAt(bounds.center, std::abs(toward.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
  // Roll comes after LookAt, which sets the rotation afresh. Turning about the view axis keeps the
  // subject centred.
  eye.SetRotation(glm::angleAxis(glm::radians(pose.roll), eye.forward()) * eye.rotation());

  FrameUniforms u;
  u.view = camera.worldToCameraMatrix();
  u.projection = camera.projectionMatrix();
  u.viewProjection = u.projection * u.view;
  u.inverseViewProjection = glm::inverse(u.viewProjection);
  u.cameraPosition = Vec4(eye.position(), 1);
  u.cameraRight = Vec4(eye.right(), 0);
  u.cameraUp = Vec4(eye.up(), 0);
  // The light is given in the camera's axes, with positive z pointing back at the camera: (0, 0,
  // 1) yields minus forward.
  const Vec3 light = glm::normalize(eye.right() * pose.lightFromView.x + eye.up() * pose.lightFromView.y -
                                    eye.forward() * pose.lightFromView.z);
  u.lightDirection = Vec4(light, 1);
  u.lightColor = ToVec4(pose.lightColor, pose.lightIntensity);
  u.ambient = ToVec4(pose.ambient);
  glBindBuffer(GL_UNIFORM_BUFFER, frame_.get());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), &u, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frame_.get());

  const int size = pose.size * kSupersample;
  const Target& target = TargetOf(size);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.get());
  glViewport(0, 0, size, size);
  // glClear obeys both the scissor box and the depth mask, so leftover state from the frame could
  // otherwise leave parts of the target uncleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Equal depths must pass, since the opaque meshes are shaded over depth they have already laid
  // down.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // as the frame's renderer: clockwise fronts, the view mirrors Z
  // Gather collects the draws and Prepare uploads them, so both must precede the drawing. The
  // nulls and the zero texture go with having no shadow map.
  meshes_->Gather(camera, registry, nullptr);
  meshes_->Prepare(nullptr);
  meshes_->DrawOpaque(0, stats_);
  meshes_->DrawTransparent(0, stats_);

  std::vector<std::uint8_t> read(static_cast<std::size_t>(size) * size * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Reads the framebuffer still bound, so it must come before the unbinding, and waits until the
  // drawing is done.
  glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  // Rows come bottom first, as textures keep them; each output pixel averages its block,
  // weighted by alpha so the clear background does not darken the edges.
  auto picture = std::make_shared<platform::Texture>();
  picture->name = PictureNameOf(subject);
  picture->width = pose.size;
  picture->height = pose.size;
  picture->wrapMode = platform::TextureWrapMode::Clamp;
  picture->pixels.resize(static_cast<std::size_t>(pose.size) * pose.size * 4);
  for (int y = 0; y < pose.size; ++y) {
    for (int x = 0; x < pose.size; ++x) {
      Vec4 sum(0);
      for (int dy = 0; dy < kSupersample; ++dy)
        for (int dx = 0; dx < kSupersample; ++dx) {
          // With a picture size of 64 the buffer is 128 wide, and output pixel (3, 5) averages
          // columns 6 and 7 of rows 10 and 11.
          const std::uint8_t* p =
              &read[(static_cast<std::size_t>(y * kSupersample + dy) * size + x * kSupersample + dx) * 4];
          const float a = p[3] / 255.0f;
          sum += Vec4(p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a);
        }
      sum /= static_cast<float>(kSupersample * kSupersample);
      // Dividing by the mean alpha undoes the weighting: one opaque red sample among three clear
      // ones averages to red 0.25 and alpha 0.25, and is written as red 255, alpha 64. A fully
      // clear block stays zero instead of dividing by zero.
      const float un = sum.w > 0 ? 1.0f / sum.w : 0.0f;
      std::uint8_t* out = &picture->pixels[(static_cast<std::size_t>(y) * pose.size + x) * 4];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(std::clamp(sum[c] * un, 0.0f, 1.0f) * 255 + 0.5f);
      out[3] = static_cast<std::uint8_t>(std::clamp(sum.w, 0.0f, 1.0f) * 255 + 0.5f);
    }
  }
  // Uses the mesh list gathered at the start, so the key describes the meshes that were drawn.
  if (const BlobCache* cache = world_.TryGet<BlobCache>())
    cache->Store(CacheNameOf(subject), PortraitLookKey(subject, renderers, pose), Saved(*picture));
  return picture;
}

}  // namespace engine
