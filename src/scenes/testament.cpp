/*
 * Lets the player darken a blank sheet by dragging and hands over an item once the middle is dark
 * enough. Awake fills the texture, gives it to the board and hooks up the board's drag callbacks.
 * Each drag is turned from a canvas point into a texture pixel and drawn there; the end of a drag
 * counts the black pixels. The texture belongs to Testament and the board only borrows it, so
 * OnDestroy takes it back.
 */
#include "scenes/testament.h"

#include <algorithm>
#include <cmath>

#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "platform/random.h"
#include "scenes/scene_story.h"
#include "scenes/testament_board.h"
#include "scenes/testament_texture.h"

namespace cutline {

namespace {

constexpr Color kPaper{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color kPencil{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kBlackTolerance = 1e-10f;
constexpr float kCentreFrom = 0.3f;
constexpr float kCentreTo = 0.7f;

bool IsBlack(const Color& c) {
  const float da = c.a - kPencil.a;
  return c.r * c.r + c.g * c.g + c.b * c.b + da * da < kBlackTolerance;
}

// A point taken uniformly inside the unit circle; the centre without a
// random source.
Vec2 InsideUnitCircle(Random* random) {
  if (!random) return {};
  constexpr float kTurn = 6.2831853f;
  const float angle = random->Range(0.0f, kTurn);
  // The square root spreads the dots evenly over the area; without it they would crowd the centre.
  // A draw of 0.25 gives radius 0.5, and that inner circle holds a quarter of the area.
  const float radius = std::sqrt(random->Range(0.0f, 1.0f));
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

Testament::Testament()
    : PropCloseUp(EVENT_TYPE::SHOW_TESTAMENT, true),
      texture(std::make_unique<TestamentTexture>(kWidth, kHeight)) {}

Testament::~Testament() = default;

void Testament::Deserialize(LayoutReader& reader) {
  reader.Read("board", board);
  if (!reader.Has("board")) reader.Fail("board", "the testament needs the board it is drawn on");
}

void Testament::Awake() {
  texture->Fill(kPaper);
  texture->Apply();
  if (TestamentBoard* sheet = board.get()) {
    sheet->SetTexture(texture.get());
    // The weak reference lets the board outlive this object: a drag that comes later does nothing.
    sheet->onDrag = [self = WeakRef<Testament>(this)](const PointerEventData& event) {
      if (self) self->OnBoardDrag(event);
    };
    sheet->onEndDrag = [self = WeakRef<Testament>(this)](const PointerEventData& event) {
      if (self) self->OnBoardEndDrag(event);
    };
  }
  PropCloseUp::Awake();
}

void Testament::OnDestroy() {
  // The board may outlive the picture it shows.
  if (TestamentBoard* sheet = board.get()) sheet->SetTexture(nullptr);
  PropCloseUp::OnDestroy();
}

Vec2 Testament::BoardPixel(Vec2 canvasPosition) const {
  const TestamentBoard* sheet = board.get();
  if (!sheet) return {};
  const Rect rect = sheet->node().worldRect();
  // Written as a negation so that a NaN size is refused along with zero and negative ones, before
  // the divisions below.
  if (!(rect.width > 0.0f && rect.height > 0.0f)) return {};
  // World units of the board: kWidth pixels across its rectangle.
  const Vec2 fromCentre = canvasPosition - rect.center();
  const Vec2 world{fromCentre.x * (kWidth / rect.width) / kPixelsPerUnit,
                   fromCentre.y * (kHeight / rect.height) / kPixelsPerUnit};
  // Truncation goes towards the centre on both sides. The centre itself gives (306, 432), and the
  // right edge can give 612, one past the last column, which Draw clamps.
  return {std::trunc(kPixelsPerUnit * world.x) + kWidth / 2,
          std::trunc(kPixelsPerUnit * world.y) + kHeight / 2};
}

void Testament::Draw(int x, int y) {
  Random* random = runtime().services().random;
  for (int dot = 0; dot < kDotsPerStroke; ++dot) {
    const Vec2 offset = InsideUnitCircle(random);
    // Dots that fall past an edge land on the border pixels. Without a random source all 120 dots
    // hit (x, y).
    const int px = std::clamp(static_cast<int>(x + kStrokeRadius * offset.x), 0, kWidth - 1);
    const int py = std::clamp(static_cast<int>(y + kStrokeRadius * offset.y), 0, kHeight - 1);
    texture->SetPixel(px, py, kPencil);
  }
  texture->Apply();
}

int Testament::CountCentreBlackPixels() const {
  // The bounds truncate to 245 columns by 346 rows, 84770 pixels in all, so the limit of 20000 is
  // a little under a quarter of them.
  const int x0 = static_cast<int>(kWidth * kCentreFrom);
  const int x1 = static_cast<int>(kWidth * kCentreTo);
  const int y0 = static_cast<int>(kHeight * kCentreFrom);
  const int y1 = static_cast<int>(kHeight * kCentreTo);
  int black = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) black += IsBlack(texture->GetPixel(x, y)) ? 1 : 0;
  }
  return black;
}

void Testament::OnBoardDrag(const PointerEventData& event) {
  const Vec2 pixel = BoardPixel(event.position);
  Draw(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void Testament::OnBoardEndDrag(const PointerEventData&) {
  if (CountCentreBlackPixels() > kReadableDarkPixels) HandOverItem(*this, kReadImprintItem);
}

}  // namespace cutline
