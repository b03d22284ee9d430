// The UI pass over a black 3D view: rounded rectangles, the three fill methods, a scroll view's
// clipping, a disabled button's tint and outlined SDF text, checked at known pixels, with the
// whole canvas batched into one draw per clip rectangle. Images that name a sprite of the world's
// sprite library draw its region, tinted by their colour (a sprite the library lacks leaves the
// plain colour), and every icon of the game's atlas shows its drawing at card size and at 32
// pixels: several colours, background between its parts, not a flat square.
#include <set>

#include "GlWorld.h"
#include "content/GameData.h"
#include "content/icons/IconAtlas.h"
#include "content/icons/IconDrawings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "support/Pictures.h"

namespace {

using namespace gltest;

const Color kBlue = Color::Hex(0x3a7bd5);
const Color kOrange = Color::Hex(0xf39c32);

class GlUi : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped()) return;
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Black();
    GameObject& object = world().CreateGameObject("Canvas");
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    object.AddComponent<Canvas>();
    canvas = object.GetComponent<RectTransform>();
  }

  // An image whose centre sits `center` pixels from its parent's lower-left corner (the canvas
  // is the screen, at one pixel per unit).
  Image& Box(const std::string& name, RectTransform& parent, Vec2 center, Vec2 size, const Color& color) {
    RectTransform& rect = CreateUiObject(world(), name, &parent);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(center);
    rect.SetSizeDelta(size);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  static bool Coloured(const engine::Screenshot& shot, int x, int y, const Color& color) {
    return ColourDistance(shot.Pixel(x, y), color) < testsupport::kColourTolerance;
  }
  static bool Black(const engine::Screenshot& shot, int x, int y) {
    return ColourDistance(shot.Pixel(x, y), Color::Black()) < 0.05f;
  }

  RectTransform* canvas = nullptr;
};

TEST_F(GlUi, RoundedCornersAndFillsCoverTheirShapes) {
  Image& rounded = Box("rounded", *canvas, {150, 850}, {200, 140}, kBlue);
  rounded.cornerRadius = 40;
  Image& bar = Box("bar", *canvas, {390, 850}, {200, 60}, kOrange);
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.SetFillAmount(0.5f);
  Image& column = Box("column", *canvas, {100, 600}, {60, 200}, kOrange);
  column.type = Image::Type::Filled;
  column.fillMethod = Image::FillMethod::Vertical;
  column.fillOrigin = static_cast<int>(Image::OriginVertical::Top);
  column.SetFillAmount(0.25f);
  Image& dial = Box("dial", *canvas, {350, 600}, {200, 200}, kBlue);
  dial.type = Image::Type::Filled;
  dial.fillMethod = Image::FillMethod::Radial360;
  dial.fillOrigin = static_cast<int>(Image::Origin360::Top);
  dial.fillClockwise = true;
  dial.SetFillAmount(0.25f);
  Frames(2);
  const engine::Screenshot shot = Shoot();
  testsupport::SavePicture(shot, "gl_ui_shapes.png");

  EXPECT_TRUE(Coloured(shot, 150, 850, kBlue));
  EXPECT_TRUE(Coloured(shot, 150 - 95, 850, kBlue));  // the straight part of an edge
  EXPECT_TRUE(Black(shot, 150 - 97, 850 + 67));       // cut off by the corner's curve
  EXPECT_TRUE(Coloured(shot, 300, 850, kOrange));     // left half of the bar
  EXPECT_TRUE(Black(shot, 480, 850));
  EXPECT_TRUE(Coloured(shot, 100, 690, kOrange));  // the top quarter of the column
  EXPECT_TRUE(Black(shot, 100, 610));
  EXPECT_TRUE(Coloured(shot, 400, 650, kBlue));  // a quarter turn clockwise from the top
  EXPECT_TRUE(Black(shot, 300, 650));
  EXPECT_TRUE(Black(shot, 400, 550));

  const engine::GlFrameStats& stats = renderer().lastFrame();
  EXPECT_EQ(stats.uiQuads, 4);
  EXPECT_EQ(stats.drawCalls, 1);  // one canvas, nothing clipped: one batch (the clear draws nothing)
}

TEST_F(GlUi, ScrollViewportClipsItsContentAndATintShowsOnADisabledButton) {
  Image& viewport = Box("viewport", *canvas, {270, 500}, {200, 200}, Color::Hex(0x202020));
  viewport.gameObject().AddComponent<RectMask2D>();
  Box("content", viewport.rectTransform(), {100, 100}, {400, 400}, kOrange);
  Image& face = Box("button", *canvas, {270, 200}, {200, 80}, Color::White());
  Button& button = face.gameObject().AddComponent<Button>();
  Frames(1);
  const Color enabled = Shoot().Pixel(270, 200);
  button.SetInteractable(false);
  Frames(1);
  const engine::Screenshot shot = Shoot();

  EXPECT_TRUE(Coloured(shot, 270, 500, kOrange));
  EXPECT_TRUE(Coloured(shot, 360, 590, kOrange));
  EXPECT_TRUE(Black(shot, 390, 500));  // inside the content, outside the viewport
  EXPECT_TRUE(Black(shot, 270, 620));
  EXPECT_GT(enabled.r, 0.95f);
  EXPECT_LT(shot.Pixel(270, 200).r, enabled.r - 0.2f);  // dimmed and half transparent over black
  EXPECT_EQ(renderer().lastFrame().drawCalls, 3);       // before, inside and after the clip
}

TEST_F(GlUi, TextDrawsOutlinedGlyphsInsideItsBox) {
  Image& panel = Box("panel", *canvas, {270, 480}, {500, 160}, kBlue);
  RectTransform& label = CreateUiObject(world(), "label", &panel.rectTransform());
  label.Stretch();
  Text& text = label.gameObject().AddComponent<Text>();
  text.SetText("LEVEL 12");
  text.fontSize = 72;
  text.SetColor(Color::White());
  text.outlineWidth = 3;
  text.outlineColor = Color::Hex(0x10203a);
  Frames(2);
  const engine::Screenshot shot = Shoot();
  testsupport::SavePicture(shot, "gl_ui_text.png");

  int white = 0, dark = 0, panelBlue = 0;
  for (int y = 400; y < 560; ++y) {
    for (int x = 20; x < 520; ++x) {
      if (Coloured(shot, x, y, Color::White())) ++white;
      if (Coloured(shot, x, y, text.outlineColor)) ++dark;
      if (Coloured(shot, x, y, kBlue)) ++panelBlue;
    }
  }
  EXPECT_GT(white, 3000);  // the letters' fill
  EXPECT_GT(dark, 1000);   // their outline
  EXPECT_GT(panelBlue, white);
  EXPECT_TRUE(Coloured(shot, 40, 420, kBlue));  // the text is centred, clear of the panel's corner
  EXPECT_EQ(renderer().lastFrame().drawCalls, 1);
}

class GlUiSprites : public GlUi {
 protected:
  void SetUp() override {
    GlUi::SetUp();
    if (IsSkipped()) return;
    const auto catalogue = content::SpriteCatalogue::Load(content::DataFolder() / "sprites.json");
    content::icons::AddIconAtlas(world().Get<SpriteLibrary>(), catalogue);
  }

  Image& Picture(const std::string& sprite, Vec2 center, float size, const Color& color = Color::White()) {
    Image& image = Box(sprite, *canvas, center, {size, size}, color);
    image.SetSprite(Sprite{sprite, {size, size}});
    return image;
  }

  static Rect Square(Vec2 center, float size) { return {center.x - size / 2, center.y - size / 2, size, size}; }

  // Distinct colours (to 1/32 a channel) among the area's pixels.
  static std::size_t Shades(const engine::Screenshot& shot, const Rect& area) {
    std::set<int> shades;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
        const Color c = shot.Pixel(x, y);
        shades.insert(static_cast<int>(c.r * 31) << 10 | static_cast<int>(c.g * 31) << 5 | static_cast<int>(c.b * 31));
      }
    return shades.size();
  }
};

TEST_F(GlUiSprites, EveryIconDrawsItsPictureAtCardSizeAndAt32Pixels) {
  struct Placed {
    std::string_view id;
    Vec2 big, small;
    Image* bigImage;
    Image* smallImage;
  };
  // Sixteen icons fill the screen; more go on further sheets.
  constexpr std::size_t kPerSheet = 16;
  const auto drawings = content::icons::IconDrawings();
  for (std::size_t first = 0; first < drawings.size(); first += kPerSheet) {
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < kPerSheet && first + i < drawings.size(); ++i) {
      const std::string_view id = drawings[first + i].id;
      const float column = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
      const Vec2 big{70 + column * 130, 890 - row * 130}, small{40 + column * 40, 320 - row * 40};
      placed.push_back({id, big, small, &Picture(std::string(id), big, 110), &Picture(std::string(id), small, 32)});
    }
    Frames(2);
    const engine::Screenshot shot = Shoot();
    const std::size_t sheet = first / kPerSheet;
    testsupport::SavePicture(shot,
                             sheet == 0 ? "gl_icon_sheet.png" : "gl_icon_sheet_" + std::to_string(sheet + 1) + ".png");
    for (const Placed& p : placed) {
      SCOPED_TRACE(std::string(p.id));
      const Rect big = Square(p.big, 110);
      EXPECT_GT(testsupport::ShareNear(shot, big, Color::Black(), 0.02f), 0.1f) << "a filled square";
      EXPECT_LT(testsupport::ShareNear(shot, big, Color::Black(), 0.02f), 0.85f) << "nothing drawn";
      EXPECT_GE(Shades(shot, big), 20u);
      const Rect small = Square(p.small, 32);
      EXPECT_LT(testsupport::ShareNear(shot, small, Color::Black(), 0.02f), 0.85f) << "lost at 32 pixels";
      EXPECT_GE(Shades(shot, small), 8u);
      world().Destroy(p.bigImage->gameObject());
      world().Destroy(p.smallImage->gameObject());
    }
    Frames(1);
  }
}

TEST_F(GlUiSprites, ColourTintsTheSpriteAndAnUnknownSpriteStaysPlain) {
  const Vec2 white{135, 480}, red{405, 480}, unknown{270, 200};
  Picture("icon_close", white, 160);
  Picture("icon_close", red, 160, Color::Hex(0xff0000));
  Picture("no_such_sprite", unknown, 100, kBlue);
  Frames(2);
  const engine::Screenshot shot = Shoot();
  // The close cross is white: tinted red, its middle is red.
  EXPECT_LT(ColourDistance(shot.Pixel(135, 480), Color::White()), 0.2f);
  EXPECT_LT(ColourDistance(shot.Pixel(405, 480), Color::Hex(0xff0000)), 0.25f);
  EXPECT_GT(testsupport::ShareNear(shot, Square(unknown, 90), kBlue), 0.95f);
}

}  // namespace
