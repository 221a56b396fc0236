// The item tables of every chapter, walked row by row through a real spot:
// each rule with its condition just met and just missed.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "content/item.h"
#include "core/chapter_flag.h"
#include "stage/item_avatar.h"
#include "stage/rules/item_avatar_rules.h"
#include "stage_world.h"

namespace cutline {
namespace {

using testing::StageWorld;
using enum FLAGS;

// The saved progress a row starts from. Decide copies cut, ret and evidence into the user record
// and sets the flags one by one. A field a row leaves out stays zero or empty, so a row shows the
// effect of just the conditions it names.
struct Story {
  int cut = 0;
  int ret = 0;
  std::vector<int32_t> evidence = {};
  std::vector<FLAGS> flags = {};
};

// The state the spot is put in before the rules run. The default is a visible spot that was not
// taken and does not hide on touch, so a row with {} here starts from something the player can
// see.
struct Spot {
  bool shown = true;
  bool hided = false;
  bool hideOnTouched = false;
};

// What must hold after the decision. An empty optional does not skip its check: the test then
// expects the value the spot started with, so a rule that changes something the row does not
// mention still fails.
struct Expect {
  int32_t item = -1;  // -1: the number stays
  // Left empty, the expectation is worked out as before.shown && !before.hided. The default spot
  // gives true, and kTaken and kHidden both give false.
  std::optional<bool> shown = {};
  std::optional<bool> hided = {};
  // False is for numbers without a rule, such as 12 in chapter index 1, 2 and 5: the spot must
  // then send nothing at all. With true, at least one event is required and the looked-up item is
  // checked as well.
  bool sent = true;  // UPDATE_ITEM_STATE
  std::optional<bool> hideOnTouched = {};
  // Empty means true, because Decide turns touches on before each decision. Just the rows for item
  // 299 in chapter index 2 set it, once to false and twice to true.
  std::optional<bool> touchable = {};
};

// One decision: a chapter, the number on the spot, the progress and state it starts from, and the
// outcome. The last three have defaults, so {0, 12, {}, {}, {}} means no progress, a visible spot
// and no change apart from the event.
struct Row {
  int chapter;
  int32_t item;
  Story story = {};
  Spot before = {};
  Expect expect = {};
};

// Evidence numbers 0 to n - 1, for rules that react to how much has been collected. Count(8) holds
// 0 to 7 and Count(7) stops at 6, so a pair of such rows differs by a single piece. Zero gives an
// empty list.
std::vector<int32_t> Count(int n) {
  std::vector<int32_t> evidence;
  for (int i = 0; i < n; ++i) evidence.push_back(i);
  return evidence;
}

// Two ways of being out of sight that the rules treat differently. A taken spot has hided set and
// can be uncovered again by a rule such as that of item 42 in chapter index 1.
constexpr Spot kTaken{false, true};
// Neither shown nor taken. Rows use it to prove that rules which bring back a taken spot leave
// this one alone: item 65 with cut 81 and eight pieces of evidence is uncovered from kTaken but
// stays hidden from here.
constexpr Spot kHidden{false, false};

// Shown and taken after the decision.
constexpr Expect Uncovered(int32_t item = -1) {
  // With the default -1 the number must stay the same; Uncovered(286) also demands the change to
  // 286. The event is expected too, since sent keeps its default of true.
  return {.item = item, .shown = true, .hided = false};
}
// Checks the same shown and hided values as Taken, but is used for rows that start from kTaken,
// where the rule's condition is missed and nothing may come back into sight.
constexpr Expect StaysTaken(int32_t item = -1) {
  return {.item = item, .shown = false, .hided = true};
}
// For rows that start visible and are taken away by the rule, so both values have to change: shown
// from true to false and hided from false to true.
constexpr Expect Taken() {
  return {.shown = false, .hided = true};
}
// Out of sight without counting as taken. It serves rules that merely hide a visible spot, and
// rows where a hidden spot must not be uncovered.
constexpr Expect HiddenOnly(int32_t item = -1) {
  return {.item = item, .shown = false, .hided = false};
}

// Rows for one number sit on both sides of a limit. Item 125 in chapter index 2 becomes 148 at
// cuts 93 and 99 but stays at 92 and 100, which fixes the range as 93 to 99. Other rows settle
// which condition wins: item 144 at cut 93 becomes 148, yet with evidence 8 and 9 as well it
// becomes 125. When a limit in the rules moves, both neighbouring rows have to move with it.
const Row kRows[] = {
    // Chapter index 0: item 5 up to cut 7; every other number is looked up again.
    {0, 5, {.cut = 7}, kTaken, {.shown = true, .hided = false, .hideOnTouched = true}},
    {0, 5, {.cut = 8}, kTaken, {.shown = false, .hided = true, .hideOnTouched = true}},
    {0, 12, {}, {}, {}},
    // Above the side chapter every number is looked up again too.
    {6, 110, {.cut = 30}, {}, {}},
    // Chapter index 1.
    {1, 36, {}, {}, HiddenOnly()},
    {1, 42, {}, kTaken, Uncovered()},
    {1, 57, {}, kHidden, HiddenOnly()},
    {1, 65, {.cut = 81, .evidence = Count(8)}, kTaken, Uncovered()},
    {1, 65, {.cut = 82, .evidence = Count(8)}, kTaken, StaysTaken()},
    {1, 65, {.cut = 81, .evidence = Count(7)}, kTaken, StaysTaken()},
    {1, 65, {.cut = 81, .evidence = Count(8)}, kHidden, HiddenOnly()},
    {1, 67, {.evidence = Count(8)}, {}, Taken()},
    {1, 67, {.evidence = Count(7)}, {}, {.shown = true}},
    {1, 91, {.evidence = Count(8)}, kTaken, Uncovered()},
    {1, 91, {.evidence = Count(9)}, kTaken, StaysTaken()},
    {1, 297, {}, {}, {.item = 41, .hideOnTouched = true}},
    {1, 12, {}, {}, {.sent = false}},
    // Chapter index 2.
    {2, 33, {.cut = 100}, {}, {.item = 126}},
    {2, 33, {.cut = 99}, {}, {}},
    {2, 35, {.ret = 115}, {}, {.item = 135}},
    {2, 35, {.ret = 114}, {}, {}},
    {2, 46, {.ret = 107}, {}, HiddenOnly(116)},
    {2, 46, {.ret = 106}, {}, {.item = 116, .shown = true}},
    {2, 109, {.evidence = {8, 9}}, {}, {.item = 145}},
    {2, 109, {.evidence = {8}}, {}, {}},
    {2, 110, {.cut = 20, .evidence = {8, 9}}, {}, {.item = 125}},
    {2, 110, {.cut = 27}, {}, {.item = 144}},
    {2, 110, {.cut = 26}, {}, {}},
    {2, 111, {.evidence = {9, 8}}, {}, {.item = 123}},
    {2, 111, {.evidence = {9}}, {}, {}},
    {2, 113, {.cut = 27}, {}, {.item = 143}},
    {2, 113, {.cut = 26}, {}, {}},
    {2, 114, {.cut = 100}, {}, {.item = 151}},
    {2, 114, {.cut = 99}, {}, {}},
    {2, 116, {.ret = 107}, {}, HiddenOnly()},
    {2, 116, {.ret = 106}, {}, {.shown = true}},
    {2, 120, {.cut = 109}, {}, {.item = 128}},
    {2, 120, {.cut = 110}, {}, {}},
    {2, 121, {.cut = 109}, {}, {.item = 130}},
    {2, 121, {.cut = 108}, {}, {}},
    {2, 122, {.cut = 109}, {}, {.item = 133}},
    {2, 122, {.cut = 108}, {}, {}},
    {2, 123, {.cut = 93}, {}, {.item = 146}},
    {2, 123, {.cut = 92}, {}, {}},
    {2, 125, {.cut = 93}, {}, {.item = 148}},
    {2, 125, {.cut = 99}, {}, {.item = 148}},
    {2, 125, {.cut = 92}, {}, {}},
    {2, 125, {.cut = 100}, {}, {}},
    {2, 126, {.ret = 115}, {}, {.item = 290}},
    {2, 126, {.ret = 116}, {}, {}},
    {2,
     129,
     {.cut = 109},
     kTaken,
     {.item = 150, .shown = true, .hided = false, .hideOnTouched = true}},
    {2, 129, {.cut = 108}, kTaken, {.shown = true, .hided = false, .hideOnTouched = false}},
    {2, 132, {.cut = 109}, kTaken, Uncovered()},
    {2, 132, {.cut = 108}, kTaken, StaysTaken()},
    {2, 134, {.ret = 115}, kTaken, Uncovered()},
    {2, 134, {.ret = 114}, kTaken, StaysTaken()},
    {2, 134, {.ret = 115}, kHidden, HiddenOnly()},
    {2, 144, {.cut = 93}, {}, {.item = 148}},
    {2, 144, {.cut = 93, .evidence = {8, 9}}, {}, {.item = 125}},
    {2, 144, {.cut = 100, .evidence = {8, 9}}, {}, {.item = 125}},
    {2, 144, {.cut = 100}, {}, {}},
    {2, 145, {.ret = 107}, {}, {.item = 152}},
    {2, 145, {.ret = 108}, {}, {}},
    {2, 146, {.cut = 101}, {}, {.item = 147}},
    {2, 146, {.cut = 100}, {}, {}},
    {2, 148, {.cut = 100}, {}, {.item = 149}},
    {2, 148, {.cut = 99}, {}, {}},
    {2, 152, {.ret = 115}, {}, {.item = 153}},
    {2, 152, {.ret = 114}, {}, {}},
    {2, 299, {.cut = 109}, kTaken, {.shown = true, .hided = false, .touchable = true}},
    {2, 299, {.cut = 108}, kTaken, {.shown = true, .hided = false, .touchable = false}},
    {2, 299, {.cut = 108, .evidence = {10}}, {}, {.item = 131, .touchable = true}},
    {2, 12, {}, {}, {.sent = false}},
    // Chapter index 3.
    {3,
     5,
     {},
     {.shown = false, .hided = true, .hideOnTouched = true},
     {.item = 158, .shown = true, .hided = false, .hideOnTouched = false}},
    {3, 93, {}, {}, Taken()},
    {3, 93, {}, kHidden, HiddenOnly()},
    {3, 158, {.cut = 37}, {}, Taken()},
    {3, 159, {.cut = 37}, {}, Taken()},
    {3, 158, {.cut = 36}, {}, {.shown = true}},
    {3, 160, {.cut = 105}, {}, {.item = 175}},
    {3, 160, {.cut = 104}, {}, {}},
    {3, 161, {.cut = 105}, {}, {.item = 176}},
    {3, 161, {.cut = 104}, {}, {}},
    {3, 162, {.cut = 105}, {}, {.item = 177}},
    {3, 162, {.cut = 104}, {}, {}},
    {3, 163, {.cut = 105}, {}, {.item = 179}},
    {3, 163, {.cut = 104}, {}, {}},
    {3, 164, {.cut = 105}, {}, {.item = 180}},
    {3, 164, {.cut = 104}, {}, {}},
    {3, 173, {.cut = 109}, {}, {.item = 214}},
    {3, 173, {.cut = 108}, {}, {}},
    {3, 175, {.cut = 108}, {}, {.item = 187}},
    {3, 175, {.cut = 107}, {}, {}},
    // Shown again while it stays taken.
    {3, 184, {.cut = 105}, kTaken, {.shown = true, .hided = true}},
    {3, 184, {.cut = 104}, kTaken, StaysTaken()},
    {3, 184, {.cut = 105}, kHidden, HiddenOnly()},
    {3, 188, {.cut = 109}, kTaken, Uncovered()},
    {3, 189, {.cut = 109}, kTaken, Uncovered()},
    {3, 191, {.cut = 109}, kTaken, Uncovered()},
    {3, 195, {.cut = 109}, kTaken, Uncovered()},
    {3, 196, {.cut = 109}, kTaken, Uncovered()},
    {3, 198, {.cut = 109}, kTaken, Uncovered()},
    {3, 199, {.cut = 109}, kTaken, Uncovered()},
    {3, 200, {.cut = 109}, kTaken, Uncovered()},
    {3, 201, {.cut = 109}, kTaken, Uncovered()},
    {3, 188, {.cut = 108}, kTaken, StaysTaken()},
    // Chapter index 4; "late" is cut 416 on.
    {4, 16, {.cut = 416}, {}, {.item = 281}},
    {4, 153, {.cut = 416}, {}, {.item = 281}},
    {4, 16, {.cut = 415}, {}, {.item = 230}},
    {4, 46, {}, kHidden, Uncovered(270)},
    {4, 116, {}, kTaken, Uncovered(270)},
    {4, 46, {}, {}, {.item = 270, .shown = true}},
    {4, 225, {.cut = 416}, {}, {.item = 280}},
    {4, 225, {.cut = 415}, {}, {}},
    {4, 227, {.cut = 416}, {}, {.item = 278}},
    {4, 227, {.cut = 415}, {}, {}},
    {4, 228, {.cut = 416}, {}, {.item = 279}},
    {4, 228, {.cut = 415}, {}, {}},
    {4, 229, {.cut = 416}, {}, {.item = 282}},
    {4, 229, {.cut = 415}, {}, {}},
    {4, 230, {.cut = 416}, {}, {.item = 281}},
    {4, 230, {.cut = 68}, {}, {.item = 231}},
    {4, 230, {.cut = 69}, {}, {.item = 231}},
    {4, 230, {.cut = 70}, {}, {}},
    {4, 230, {.cut = 67}, {}, {}},
    {4, 231, {.cut = 416}, {}, {.item = 281}},
    {4, 231, {.ret = 74}, {}, {.item = 234}},
    {4, 231, {.ret = 73}, {}, {}},
    {4, 234, {.cut = 416}, {}, {.item = 281}},
    {4, 234, {.cut = 415}, {}, {}},
    {4, 236, {.cut = 417}, kTaken, Uncovered(286)},
    {4, 236, {.cut = 416}, kTaken, Uncovered()},
    {4, 241, {.cut = 417}, kTaken, Uncovered(287)},
    {4, 241, {.cut = 416}, kTaken, Uncovered()},
    {4, 241, {.cut = 73}, kTaken, Uncovered()},
    {4, 241, {.cut = 72}, kTaken, StaysTaken()},
    {4, 242, {.cut = 417}, kTaken, Uncovered(288)},
    {4, 242, {.cut = 416}, kTaken, Uncovered()},
    {4, 246, {.cut = 108}, {}, {.item = 273}},
    {4, 246, {.cut = 107}, {}, {}},
    {4, 266, {.cut = 416}, kTaken, Uncovered()},
    {4, 266, {.cut = 415}, kTaken, StaysTaken()},
    {4, 268, {.cut = 416}, {}, {.item = 276}},
    {4, 268, {.cut = 415}, {}, {}},
    {4, 269, {.cut = 416}, {}, {.item = 277}},
    {4, 269, {.cut = 415}, {}, {}},
    {4, 270, {.cut = 75}, {}, Taken()},
    {4, 270, {.cut = 76}, {}, {.shown = true}},
    {4, 271, {.ret = 74}, kTaken, Uncovered()},
    {4, 271, {.ret = 73}, kTaken, StaysTaken()},
    {4, 271, {.cut = 94, .ret = 74}, kTaken, Uncovered(272)},
    {4, 271, {.cut = 94}, {}, {.item = 272}},
    {4, 272, {.cut = 97}, {}, Taken()},
    {4, 272, {.cut = 96}, {}, {.shown = true}},
    // Chapter index 5, the side chapter.
    {5, 324, {.flags = {SAW_COIN_IN_SEWER}}, {}, {.item = 325}},
    {5, 324, {}, {}, {}},
    {5, 332, {.evidence = {35}}, kHidden, Uncovered()},
    {5, 332, {.evidence = {35, 37}}, kHidden, HiddenOnly()},
    {5, 332, {}, kHidden, HiddenOnly()},
    {5, 333, {.evidence = Count(7)}, {}, {.item = 406}},
    {5, 333, {.evidence = Count(7), .flags = {DIALOGUE_HAYOON}}, {}, {}},
    {5, 333, {.evidence = Count(6)}, {}, {}},
    {5, 338, {.flags = {ACTIVATE_ADD_VILLA}}, {}, {.item = 409}},
    {5, 338, {}, {}, {}},
    {5, 339, {.flags = {FIND_CAT_SNACKS}}, {}, {.item = 340}},
    {5, 339, {}, {}, {}},
    {5, 340, {.evidence = {35}}, {}, Taken()},
    {5, 340, {.evidence = {36}}, {}, {.shown = true}},
    {5, 349, {.flags = {DIALOGUE_KIM_CAT_SAW}}, {}, {.item = 350}},
    {5, 349, {}, {}, {}},
    {5, 350, {.flags = {ACTIVATE_ADD_VILLA}}, {}, {.item = 414}},
    {5, 350, {}, {}, {}},
    {5, 354, {.evidence = {37}}, {}, {.item = 394}},
    {5, 354, {.evidence = {35}}, {}, {}},
    {5, 361, {.flags = {DIALOGUE_STUDENT_THREE}}, {}, {.item = 405}},
    {5, 361, {}, {}, {}},
    {5, 362, {.flags = {DIALOGUE_DELIVERER}}, {}, {.item = 380}},
    {5, 362, {}, {}, {}},
    {5, 365, {.flags = {DIALOGUE_DELIVERER}}, {}, {.item = 378}},
    {5, 365, {}, {}, {}},
    {5, 375, {.flags = {ACTIVATE_ADD_VILLA}}, kTaken, Uncovered()},
    {5, 375, {.flags = {ACTIVATE_ADD_VILLA}}, kHidden, HiddenOnly()},
    {5, 375, {}, kTaken, StaysTaken()},
    {5, 376, {.flags = {GET_DRINK}}, {}, {.item = 377}},
    {5, 376, {}, {}, {}},
    {5, 377, {.cut = 120}, {}, Taken()},
    {5, 377, {.cut = 129}, {}, Taken()},
    {5, 377, {.cut = 119}, {}, {.shown = true}},
    {5, 377, {.cut = 130}, {}, {.shown = true}},
    {5, 378, {.flags = {HANGER}}, {}, {.item = 379}},
    {5, 378, {}, {}, {}},
    {5, 388, {.flags = {DIALOGUE_DELIVERER}}, kTaken, Uncovered()},
    {5, 388, {}, kTaken, StaysTaken()},
    {5, 388, {.cut = 155}, {}, {.item = 403}},
    {5, 390, {.evidence = {35}}, kHidden, Uncovered()},
    {5, 390, {.evidence = {35}, .flags = {DIALOGUE_SEO}}, {}, Taken()},
    {5, 390, {.flags = {DIALOGUE_SEO}}, {}, Taken()},
    {5, 390, {}, kHidden, HiddenOnly()},
    {5, 391, {.cut = 207}, kHidden, Uncovered()},
    {5, 391, {.cut = 207, .flags = {GET_NOTE}}, kHidden, HiddenOnly()},
    {5, 391, {.cut = 206}, kHidden, HiddenOnly()},
    {5, 392, {.flags = {SAW_WALL_NUMBER}}, kTaken, Uncovered()},
    {5, 392, {}, kTaken, StaysTaken()},
    {5, 392, {.flags = {SAW_WALL_NUMBER}}, kHidden, HiddenOnly()},
    {5, 393, {.flags = {DIALOGUE_STUDENT_THREE}}, kHidden, Uncovered()},
    {5, 393, {.flags = {DIALOGUE_STUDENT_THREE, DIALOGUE_SIN}}, {}, Taken()},
    {5, 393, {}, kHidden, HiddenOnly()},
    {5,
     403,
     {.flags = {DIALOGUE_STUDENT_ONE, DIALOGUE_STUDENT_TWO, DIALOGUE_STUDENT_THREE}},
     {},
     {.item = 404}},
    {5, 403, {.flags = {DIALOGUE_STUDENT_ONE, DIALOGUE_STUDENT_THREE}}, {}, {}},
    {5, 406, {.flags = {DIALOGUE_HAYOON}}, {}, {.item = 407}},
    {5, 406, {}, {}, {}},
    {5, 408, {.flags = {DIALOGUE_STUDENT_THREE}}, {}, Taken()},
    {5, 408, {}, {}, {.shown = true}},
    {5, 409, {.evidence = {35}}, {}, {.item = 410}},
    {5, 409, {}, {}, {}},
    {5, 12, {}, {}, {.sent = false}},
};

// Rows whose every number always ends the same way.
enum class Always { Hide, HideOnly, UncoverIfTaken };
// One outcome shared by several numbers. Exactly one of becomes and effect is meant to be filled
// in: the test reads effect without checking it whenever becomes is -1, so a row with neither
// would dereference an empty optional.
struct GroupRow {
  int chapter;
  std::vector<int32_t> items;
  int32_t becomes = -1;  // the number they all become, or
  // Hide ends with the spot taken, HideOnly ends with it out of sight but not taken, and
  // UncoverIfTaken brings back a taken spot while leaving a merely hidden one hidden.
  std::optional<Always> effect = {};
};

// Each number is decided by itself with an empty story, so {4, {15, 58, 108}, 269} stands for
// three decisions that all end on 269. The same number may behave differently by chapter: 42 is
// uncovered in chapter index 1 and 2 but hidden in 4. The last row depends on the empty story,
// because cut 0 lies before cut 416, where the outcome in kRows changes from 230 to 281.
const GroupRow kGroups[] = {
    {1, {11}, 55},
    {1, {14}, 53},
    {1, {15}, 58},
    {1, {16}, 59},
    {1, {17}, 60},
    {1, {18}, 61},
    {1, {19}, 62},
    {1, {20}, 63},
    {1, {21}, 64},
    {1, {22}, 40},
    {1, {23}, 51},
    {1, {36}, -1, Always::HideOnly},
    {1, {42, 52, 54, 57}, -1, Always::UncoverIfTaken},
    {2, {2, 30, 36, 65}, -1, Always::HideOnly},
    {2, {3, 156}, 289},
    {2, {4}, 92},
    {2, {6}, 139},
    {2, {11}, 55},
    {2, {15, 58}, 108},
    {2, {16, 59}, 109},
    {2, {17, 60}, 110},
    {2, {18, 61}, 111},
    {2, {19, 62}, 112},
    {2, {20, 63}, 113},
    {2, {21, 64}, 114},
    {2, {22, 40}, 95},
    {2, {29}, 96},
    {2, {31}, 94},
    {2, {41, 66, 67, 91, 297}, -1, Always::Hide},
    {2, {42, 93, 139}, -1, Always::UncoverIfTaken},
    {2, {43}, 120},
    {2, {44}, 121},
    {2, {45}, 122},
    {2, {47, 48, 49, 50}, 117},
    {2, {56}, 97},
    {3, {3, 156}, 289},
    {3, {92}, 157},
    {3, {131, 299}, 300},
    {4, {3, 156}, 289},
    {4, {15, 58, 108}, 269},
    {4, {17, 60, 110, 125, 144, 148, 149}, 268},
    {4, {18, 61, 111, 123, 146, 147}, 225},
    {4, {19, 62, 112}, 227},
    {4, {20, 63, 113, 143}, 228},
    {4, {21, 64, 114, 151}, 229},
    {4, {22, 40, 95}, 224},
    {4, {31}, 94},
    {4, {33, 126, 290}, 291},
    {4, {36, 41, 47, 48, 49, 50, 65, 66, 67, 132, 134, 297}, -1, Always::Hide},
    {4, {42, 119}, -1, Always::HideOnly},
    {4, {43, 120}, 243},
    {4, {44, 121}, 244},
    {4, {45, 122, 133}, 245},
    {4, {129, 150}, 292},
    {4, {131, 299}, 300},
    {4, {226, 232, 235}, -1, Always::UncoverIfTaken},
    {4, {59, 109, 145, 152}, 230},  // before the last passage
};

// Holds one spot that is used again for all the rows of a test. Nothing is rebuilt between rows,
// so Decide has to overwrite whatever an earlier row could have left behind.
class ItemRules : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log.Listen({EVENT_TYPE::UPDATE_ITEM_STATE});
    spot = world.Load(R"({"name": "Spot", "components": [{"type": "ItemAvatar"}]})")
               .GetComponent<ItemAvatar>();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests and Decide can
    // use the pointer without checking it.
    ASSERT_NE(spot, nullptr);
  }

  // Runs one decision from a known state. The progress and the spot are set first and
  // UpdateItemAvatar comes last, since it is the call under test and has to see the complete story
  // of the row.
  void Decide(int chapter, int32_t item, const Story& story, const Spot& before) {
    UserData& record = world.record();
    record.chapterIndex = chapter;
    record.cutIndex = story.cut;
    record.returnIndex = story.ret;
    record.evidences = story.evidence;
    // Flags outlive a row, so they are reset before the row's own are set. Otherwise {5, 324, {}}
    // would still see SAW_COIN_IN_SEWER from the row above it and turn into 325.
    ChapterFlag::InitFlags();
    for (FLAGS flag : story.flags) ChapterFlag::SetFlagTrue(flag);
    spot->ApplyData(ItemState(item, before.shown, before.hided));
    // The item state above carries just the number, shown and hided. This setting is made
    // separately, or a rule that switched it on, like that of item 297 in chapter index 1, would
    // affect the next row.
    spot->SetHideOnTouched(before.hideOnTouched);
    // Item 299 in chapter index 2 can leave the spot untouchable. Switching touches on again gives
    // each row the starting value that an empty touchable in Expect relies on.
    spot->SetTakesTouches(true);
    // Throws away events logged while the spot was being prepared, so the counts in the tests
    // cover the decision alone.
    world.log.Take();
    spot->UpdateItemAvatar();
  }

  StageWorld world;
  // Points into a node that belongs to the world's runtime, so it is valid just as long as world
  // is.
  ItemAvatar* spot = nullptr;
};

// Walks the table with one spot and compares its number, its visibility, its touch settings and
// whether it announced the change.
TEST_F(ItemRules, EveryConditionalRowJustMetAndJustMissed) {
  for (const Row& row : kRows) {
    // Names the row in a failure message, since the checks below have the same source line for all
    // rows. Evidence, flags and starting state are not printed, so rows that differ in those alone
    // show the same label.
    SCOPED_TRACE("chapter index " + std::to_string(row.chapter) + ", item " +
                 std::to_string(row.item) + ", cut " + std::to_string(row.story.cut) + ", ret " +
                 std::to_string(row.story.ret));
    Decide(row.chapter, row.item, row.story, row.before);
    const Expect& e = row.expect;
    // -1 stands for the row's own number, so {2, 33, {.cut = 99}, {}, {}} expects 33 while the row
    // with cut 100 expects 126.
    const int32_t item = e.item == -1 ? row.item : e.item;
    EXPECT_EQ(spot->GetIndex(), item);
    EXPECT_EQ(spot->isShown(), e.shown.value_or(row.before.shown && !row.before.hided));
    EXPECT_EQ(spot->isHided(), e.hided.value_or(row.before.hided));
    EXPECT_EQ(world.log.Count(EVENT_TYPE::UPDATE_ITEM_STATE) > 0, e.sent);
    EXPECT_EQ(spot->isHideOnTouched(), e.hideOnTouched.value_or(row.before.hideOnTouched));
    EXPECT_EQ(spot->isTouchable(), e.touchable.value_or(true));
    // The assert inside is fatal and ends the walk at that row, because the next line would follow
    // a null pointer. The checks above only record a failure and carry on.
    if (e.sent) {
      // Looked up again for the number it ended on.
      ASSERT_NE(spot->GetItem(), nullptr);
      EXPECT_EQ(spot->GetItem()->index, item);
    }
  }
}

// Expands each group into single decisions. A number that becomes another one is checked for its
// new value and visibility, and the remaining groups by their effect.
TEST_F(ItemRules, EveryNumberOfTheUnconditionalRows) {
  for (const GroupRow& group : kGroups) {
    for (int32_t item : group.items) {
      SCOPED_TRACE("chapter index " + std::to_string(group.chapter) + ", item " +
                   std::to_string(item));
      // Uncovering can be observed only on a spot that starts taken, and hiding only on one that
      // starts visible, so the starting state follows from the effect.
      Decide(group.chapter, item, {}, group.effect == Always::UncoverIfTaken ? kTaken : Spot{});
      EXPECT_GT(world.log.Count(EVENT_TYPE::UPDATE_ITEM_STATE), 0);
      if (group.becomes != -1) {
        EXPECT_EQ(spot->GetIndex(), group.becomes);
        EXPECT_TRUE(spot->isShown());
        continue;
      }
      EXPECT_EQ(spot->GetIndex(), item);
      // Reached only when becomes is -1, which is why the effect must be present here.
      switch (*group.effect) {
        case Always::Hide:
          EXPECT_FALSE(spot->isShown());
          EXPECT_TRUE(spot->isHided());
          break;
        case Always::HideOnly:
          EXPECT_FALSE(spot->isShown());
          EXPECT_FALSE(spot->isHided());
          break;
        case Always::UncoverIfTaken:
          EXPECT_TRUE(spot->isShown());
          EXPECT_FALSE(spot->isHided());
          // A spot that is hidden but was not taken stays hidden.
          Decide(group.chapter, item, {}, kHidden);
          EXPECT_FALSE(spot->isShown());
          break;
      }
    }
  }
}

// Guards against two rules in a chapter claiming the same number, where the outcome would hang on
// which one is found.
TEST(ItemRuleTables, EachNumberHasAtMostOneRulePerChapter) {
  for (int chapter = 0; chapter <= 5; ++chapter) {
    // Starts afresh for each chapter, since a number such as 42 may have a rule in several of
    // them.
    std::set<int32_t> seen;
    for (const ItemRule& rule : ItemAvatarRules::ForChapter(chapter).rules) {
      for (int32_t item : rule.items) {
        // insert reports false in second when the number is already in the set, so a repeat is
        // caught between two rules as well as inside the list of one.
        EXPECT_TRUE(seen.insert(item).second) << "chapter index " << chapter << ", item " << item;
      }
    }
  }
}

// Samples the flattened list of number changes instead of comparing all of it, picking pairs that
// would go missing if some kind of rule were left out.
TEST(ItemRuleTables, HandoversListEveryTargetAndFollowUp) {
  // A set of triples of chapter, from and to makes the checks independent of the order in which
  // the handovers are listed.
  std::set<std::tuple<int, int32_t, int32_t>> handovers;
  for (const ItemHandover& h : ItemAvatarRules::Handovers()) {
    handovers.insert({h.chapterIndex, h.from, h.to});
  }
  // Both branches of a rule, every number of a group, and the touches.
  EXPECT_TRUE(handovers.contains({2, 110, 125}));
  EXPECT_TRUE(handovers.contains({2, 110, 144}));
  // 149 is the last of seven numbers in its group, so this fails if only the front of a group is
  // listed.
  EXPECT_TRUE(handovers.contains({4, 149, 268}));
  EXPECT_TRUE(handovers.contains({2, 144, 148}));
  // The constant takes the place of the chapter index for changes that come from a touch and not
  // from a chapter's rule.
  EXPECT_TRUE(handovers.contains({ItemAvatarRules::kFollowUpOfTouch, 47, 48}));
  EXPECT_TRUE(handovers.contains({ItemAvatarRules::kFollowUpOfTouch, 400, 401}));
  // In chapter index 2 number 111 turns into 123, and 125 is a target of 110. This catches a list
  // that pairs numbers with the targets of other rules.
  EXPECT_FALSE(handovers.contains({2, 111, 125}));
  EXPECT_EQ(ItemAvatarRules::FollowUps().size(), 16u);
}

}  // namespace
}  // namespace cutline
