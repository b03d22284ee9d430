// Images that name a sprite of the world's sprite library draw its region of the texture,
// tinted by their colour; images whose sprite the library lacks keep their plain colour. Every
// icon of the game's atlas is drawn at card size and at 32 pixels over a grey view and must
// show its drawing (several colours, background between its parts), not a flat square.
#include <set>

#include "GlWorld.h"
#include "content/GameData.h"
#include "content/icons/IconAtlas.h"
#include "content/icons/IconDrawings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"

namespace {

using namespace gltest;

const Color kGrey = Color::Hex(0x808080);

class GlSprites : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped()) return;
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = kGrey;
    GameObject& object = world().CreateGameObject("Canvas");
    object.AddComponent<CanvasScaler>().uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    object.AddComponent<Canvas>();
    canvas = object.GetComponent<RectTransform>();
    const auto catalogue = content::SpriteCatalogue::Load(content::DataFolder() / "sprites.json");
    content::icons::AddIconAtlas(world().Get<SpriteLibrary>(), catalogue);
  }

  Image& Picture(const std::string& sprite, Vec2 center, float size, const Color& color = Color::White()) {
    RectTransform& rect = CreateUiObject(world(), sprite, canvas);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(center);
    rect.SetSizeDelta({size, size});
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetSprite(Sprite{sprite, {size, size}});
    image.SetColor(color);
    return image;
  }

  static Rect Square(Vec2 center, float size) { return {center.x - size / 2, center.y - size / 2, size, size}; }

  // Distinct colours (to 1/32 a channel) among the square's pixels.
  static std::size_t Shades(const engine::Screenshot& shot, const Rect& area) {
    std::set<int> shades;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
        const Color c = shot.Pixel(x, y);
        shades.insert(static_cast<int>(c.r * 31) << 10 | static_cast<int>(c.g * 31) << 5 | static_cast<int>(c.b * 31));
      }
    return shades.size();
  }

  RectTransform* canvas = nullptr;
};

TEST_F(GlSprites, EveryIconDrawsItsPictureAtCardSizeAndAt32Pixels) {
  struct Placed {
    std::string_view id;
    Vec2 big, small;
  };
  std::vector<Placed> placed;
  int i = 0;
  for (const content::icons::IconDrawing& drawing : content::icons::IconDrawings()) {
    const float column = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
    placed.push_back({drawing.id, {70 + column * 130, 890 - row * 130}, {40 + column * 40, 320 - row * 40}});
    Picture(std::string(drawing.id), placed.back().big, 110);
    Picture(std::string(drawing.id), placed.back().small, 32);
    ++i;
  }
  Frames(2);
  const engine::Screenshot shot = Shoot();
  testsupport::SavePicture(shot, "gl_icon_sheet.png");
  for (const Placed& p : placed) {
    SCOPED_TRACE(std::string(p.id));
    const Rect big = Square(p.big, 110);
    EXPECT_GT(testsupport::ShareNear(shot, big, kGrey, 0.02f), 0.1f) << "a filled square";
    EXPECT_LT(testsupport::ShareNear(shot, big, kGrey, 0.02f), 0.85f) << "nothing drawn";
    EXPECT_GE(Shades(shot, big), 20u);
    const Rect small = Square(p.small, 32);
    EXPECT_LT(testsupport::ShareNear(shot, small, kGrey, 0.02f), 0.85f) << "lost at 32 pixels";
    EXPECT_GE(Shades(shot, small), 8u);
  }
}

TEST_F(GlSprites, ColourTintsTheSpriteAndAnUnknownSpriteStaysPlain) {
  const Vec2 white{135, 480}, red{405, 480}, unknown{270, 200};
  Picture("icon_close", white, 160);
  Picture("icon_close", red, 160, Color::Hex(0xff0000));
  Picture("no_such_sprite", unknown, 100, Color::Hex(0x00ff00));
  Frames(2);
  const engine::Screenshot shot = Shoot();
  // The close cross is white: tinted red, its middle is red.
  EXPECT_LT(ColourDistance(shot.Pixel(135, 480), Color::White()), 0.2f);
  EXPECT_LT(ColourDistance(shot.Pixel(405, 480), Color::Hex(0xff0000)), 0.25f);
  EXPECT_GT(testsupport::ShareNear(shot, Square(unknown, 90), Color::Hex(0x00ff00)), 0.95f);
}

}  // namespace
