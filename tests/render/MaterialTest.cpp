/*
 * Checks when renderers share a material and when they get their own copy, and how a material
 * stores its keywords and named properties. Reading material() or materials() is not a plain read:
 * it replaces what the slots hold with copies, while sharedMaterial() returns the slot as it is.
 * The order of these calls therefore decides what later checks see.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace platform;
using render_test::RenderWorld;

class RendererMaterials : public ::testing::Test {
 protected:
  RenderWorld scene;
  // Declared before the renderers because Renderer() hands it to each of them while the members
  // are being initialised.
  std::shared_ptr<Material> shared = std::make_shared<Material>("Wood");
  MeshRenderer& first = Renderer("first");
  MeshRenderer& second = Renderer("second");

  MeshRenderer& Renderer(const std::string& name) {
    MeshRenderer& renderer = scene.world.CreateGameObject(name).AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    return renderer;
  }
};

TEST_F(RendererMaterials, MaterialGivesThisRendererItsOwnCopy) {
  // The first call copies the shared material and puts the copy in the slot; later calls return
  // that same copy.
  const std::shared_ptr<Material> own = first.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(first.material(), own) << "the copy is made once";
  EXPECT_TRUE(first.HasInstance(0));
  EXPECT_EQ(own->name(), "Wood (Instance)");

  own->SetColor(Color{1, 0, 0, 1});
  EXPECT_EQ(shared->color(), Color::White());
  EXPECT_EQ(second.sharedMaterial(), shared);
  EXPECT_EQ(first.sharedMaterial(), own) << "the slot now holds the copy";

  // Separation holds in the other direction as well: the second renderer sees the change to the
  // shared material and the copy keeps its red.
  shared->SetColor(Color{0, 0, 1, 1});
  EXPECT_EQ(second.sharedMaterial()->color(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(own->color(), (Color{1, 0, 0, 1}));

  // Assigning the shared material also clears the slot's instance mark. If it stayed set, the next
  // material() would hand out the shared material as if it were a private copy.
  first.SetSharedMaterial(shared);
  EXPECT_FALSE(first.HasInstance(0));
  EXPECT_NE(first.material(), shared) << "a new copy after the shared material came back";
}

TEST_F(RendererMaterials, MaterialsCopiesEverySlotAndAnEmptyRendererGetsADefault) {
  auto glass = std::make_shared<Material>("Glass");
  first.SetSharedMaterials({shared, glass});
  const auto& instances = first.materials();
  // The entries are indexed next, so a wrong size has to end the test here.
  ASSERT_EQ(instances.size(), 2u);
  EXPECT_NE(instances[0], shared);
  EXPECT_NE(instances[1], glass);
  EXPECT_EQ(instances[1]->name(), "Glass (Instance)");

  MeshRenderer& bare = scene.world.CreateGameObject("bare").AddComponent<MeshRenderer>();
  EXPECT_EQ(bare.sharedMaterial(), nullptr);
  // With no material to copy, the call creates one and the renderer goes from an empty slot to a
  // count of 1.
  ASSERT_NE(bare.material(), nullptr);
  EXPECT_EQ(bare.materialCount(), 1);
}

TEST(Material, KeywordsAndEmission) {
  Material m;
  EXPECT_FALSE(m.emits());
  m.EnableKeyword(Material::kEmissionKeyword);
  // The literal is the same keyword as the constant, so enabling it twice must leave one entry.
  m.EnableKeyword("_EMISSION");
  EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(m.keywords().size(), 1u);
  EXPECT_TRUE(m.emits());
  // Emission is switched by the keyword and not by the colour: the material already emits while
  // its colour is still black.
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Black());
  m.SetColor("_EmissionColor", Color{0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(m.emissionColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  m.DisableKeyword("_EMISSION");
  EXPECT_FALSE(m.emits());
  // Disabling a keyword that is no longer set is allowed and changes nothing.
  m.DisableKeyword("_EMISSION");
  EXPECT_TRUE(m.keywords().empty());
}

TEST(Material, NamedPropertiesTexturesAndQueue) {
  Material m("Water");
  EXPECT_EQ(m.color(), Color::White());
  EXPECT_FALSE(m.HasProperty("_Glossiness"));
  // Reading a property that was never set gives a zero value, 0 or a clear colour, and not an
  // error. The main colour is different and starts out white.
  EXPECT_EQ(m.GetFloat("_Glossiness"), 0);
  EXPECT_EQ(m.GetColor("_Tint"), Color::Clear());
  m.SetFloat("_Glossiness", 0.7f);
  m.SetVector("_Wave", {1, 2, 3, 4});
  EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.7f);
  EXPECT_EQ(m.GetVector("_Wave"), Vec4(1, 2, 3, 4));

  EXPECT_EQ(m.mainTextureOffset(), Vec2(0, 0));
  EXPECT_EQ(m.mainTextureScale(), Vec2(1, 1));
  // The offset is set before there is a texture, so that the check below can show the two are
  // stored independently.
  m.SetMainTextureOffset({0.25f, 3.5f});
  auto texture = std::make_shared<const Texture>(Texture::SolidColor(Color{1, 0, 0, 1}));
  m.SetMainTexture(texture);
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vec2(0.25f, 3.5f)) << "setting the texture keeps its offset";
  EXPECT_EQ(m.mainTexture(), texture);
  EXPECT_EQ(texture->GetPixel(0, 0), (Color{1, 0, 0, 1}));

  EXPECT_FALSE(m.isTransparent());
  m.SetTransparent(true);
  EXPECT_TRUE(m.isTransparent());
  EXPECT_EQ(m.renderQueue(), Material::kTransparentQueue);

  const Material copy = m;  // materials are values
  // Changing the original after the copy was made shows that the two share no property storage.
  m.SetFloat("_Glossiness", 0);
  EXPECT_FLOAT_EQ(copy.GetFloat("_Glossiness"), 0.7f);
}

}  // namespace
