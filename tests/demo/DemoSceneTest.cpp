// The rest of the demo on the headless engine: the null renderer sees every primitive and
// effect, the stage and fills animate, and the controls (camera switch, disabled button, name
// field, frame label) answer scripted touches and typing.
#include <set>
#include <string>

#include "DemoFixture.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace demo_test {
namespace {

using content::demo_names::kCloseUpView;
using content::demo_names::kStageView;

// Checks what the demo draws and how its controls answer, all through DemoTest's scene. Tests run
// the engine for a short while, then read the renderer's counts for the last frame or the state of
// named objects; taps go to the centre of a UI element and return once the lift has been seen. The
// names here serve twice, as the names of meshes and as the names of the objects on the stage, so
// the two must stay equal.
constexpr const char* kPrimitives[] = {"Box", "Sphere", "Cylinder", "Capsule", "Plane", "Cone", "Torus", "Quad"};

TEST_F(DemoTest, RendererSeesEveryPrimitiveAndEffectAboveThePanel) {
  Run(0.3);  // the first spark burst is still in the air
  const engine::RenderStats& stats = renderer.lastFrame();
  std::set<std::string> meshes;
  int renderers = 0;
  // The set gathers distinct mesh names while the counter takes in each renderer, as several may
  // share one mesh.
  for (const MeshRenderer* meshRenderer : world.FindObjectsOfType<MeshRenderer>()) {
    meshes.insert(meshRenderer->mesh()->name);
    ++renderers;
  }
  EXPECT_EQ(meshes, std::set<std::string>(std::begin(kPrimitives), std::end(kPrimitives)));
  EXPECT_EQ(stats.cameras, 1);
  // Every mesh renderer in the world must be drawn in this frame; one that was culled or disabled
  // would make the counts differ.
  EXPECT_EQ(stats.meshes, renderers);
  EXPECT_EQ(stats.lines, 1);
  EXPECT_EQ(stats.trails, 1);
  EXPECT_EQ(stats.particleSystems, 1);
  EXPECT_GT(stats.particles, 0);
  EXPECT_EQ(stats.lights, 2);

  // Screen y grows upwards, so the panel's top is its yMax and the header's bottom is its y. The
  // stage is the band between them.
  const float panelTop = Named("Panel").GetComponent<RectTransform>()->screenRect().yMax();
  const float headerBottom = Named("Header").GetComponent<RectTransform>()->screenRect().y;
  for (const char* name : kPrimitives) {
    // Only the projected position of each object is tested, not its whole outline. 540 is the
    // screen's width in pixels.
    const Vec2 point = OnScreen(Named(name).transform().position());
    EXPECT_GT(point.x, 0) << name;
    EXPECT_LT(point.x, 540) << name;
    EXPECT_GT(point.y, panelTop) << name;
    EXPECT_LT(point.y, headerBottom) << name;
  }
}

TEST_F(DemoTest, GlowTurnAndFillsAnimate) {
  // Reads the animated values in a fixed order (glow, turn, fills), so the two samples can be
  // compared index by index.
  const auto sample = [this] {
    std::vector<float> values;
    const auto& sphere = *Named("Sphere").GetComponent<MeshRenderer>()->sharedMaterial();
    values.push_back(sphere.emissionColor().r);
    values.push_back(Named("Torus").transform().rotation().w);
    for (const Image* image : world.FindObjectsOfType<Image>()) {
      if (image->type == Image::Type::Filled) values.push_back(image->fillAmount());
    }
    return values;
  };
  Run(0.5);
  EXPECT_TRUE(Named("Sphere").GetComponent<MeshRenderer>()->sharedMaterial()->emits());
  const std::vector<float> before = sample();
  // Also guards the loop below: with too few values it would compare less than intended and still
  // pass.
  ASSERT_EQ(before.size(), 5u) << "glow, turn and three fills";
  // The values must differ after 0.4 s, so an animation whose cycle fits a whole number of times
  // into that span would look as if it stood still.
  Run(0.4);
  const std::vector<float> after = sample();
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NE(before[i], after[i]) << "value " << i;
}

TEST_F(DemoTest, CameraButtonBlendsToTheCloseUpAndBack) {
  Run(0.1);
  auto& director = world.Get<CameraDirector>();
  EXPECT_EQ(director.ActiveVirtualCamera(), Named(kStageView).GetComponent<VirtualCamera>());
  Tap(CentreOf(content::demo_names::kSwitchCamera));
  EXPECT_EQ(director.ActiveVirtualCamera(), Named(kCloseUpView).GetComponent<VirtualCamera>());
  // The director names the new view as active at once, while the main camera is still on its way
  // there.
  EXPECT_TRUE(director.IsBlending());
  // Outlasts the blend, after which the main camera must sit on the close-up view to within a
  // thousandth of a unit.
  Run(1.5);
  const Vec3 closeUp = Named(kCloseUpView).transform().position();
  EXPECT_LT(glm::length(Camera::Main(world)->transform().position() - closeUp), 1e-3f);

  Tap(CentreOf(content::demo_names::kSwitchCamera));
  EXPECT_EQ(director.ActiveVirtualCamera(), Named(kStageView).GetComponent<VirtualCamera>());
}

TEST_F(DemoTest, DisabledButtonIgnoresPressesAndTheFrameLabelCounts) {
  Run(0.1);
  Tap(CentreOf(content::demo_names::kDisabled));
  EXPECT_EQ(Named("LastPressed").GetComponentInChildren<Text>()->text(), "Last: none");
  // An enabled button gives a haptic preset and a click, as "Drop again" does, so the absence of
  // both shows that the press had no effect.
  EXPECT_TRUE(haptics.presets().empty());
  EXPECT_FALSE(ClickPlaying());
  // The label is compared with the count of the last frame run, so it has to be written during
  // that same frame.
  EXPECT_EQ(Named("FrameCount").GetComponentInChildren<Text>()->text(),
            "Frame " + std::to_string(world.time().frameCount));
}

TEST_F(DemoTest, NameFieldTakesTypedText) {
  Run(0.1);
  auto& field = *Named(content::demo_names::kNameField).GetComponent<InputField>();
  // Typed text goes to the focused field, so the tap has to come first.
  Tap(CentreOf(content::demo_names::kNameField));
  ASSERT_TRUE(field.isFocused());
  input.Type("Robin");
  // Lets the typed characters reach the field and its text component before both are read.
  host.RunFrames(2);
  EXPECT_EQ(field.text(), "Robin");
  EXPECT_EQ(field.textComponent->text(), "Robin");
  EXPECT_FALSE(field.placeholder->enabled());
}

}  // namespace
}  // namespace demo_test
