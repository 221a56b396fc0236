/*
 * Decides how a touchable spot changes with the story: it holds the rule tables per chapter index,
 * the code that runs one rule on a spot, and a flat list of the number changes they can cause. A
 * caller takes a table from ForChapter, finds the rule of the spot's current number and passes it
 * to Apply, which walks the branches and calls the target's setters. Conditions read the cut, the
 * return point, the evidences and the chapter flags, and also the spot itself as it stands at that
 * moment. The tables are built once, on first use, and shared from then on.
 */
#include "stage/rules/item_avatar_rules.h"

#include <algorithm>
#include <array>

namespace cutline {

namespace {

using S = ItemRuleState;
using Items = std::vector<int32_t>;
using Steps = std::vector<ItemStep>;
using Branches = std::vector<ItemBranch>;

// ---- the words the tables are written in ----

ItemStep To(int32_t item) {
  return {ItemEffect::To, item};
}
// These steps leave `number` at 0; ApplyStep reads it only for To.
constexpr ItemStep kHideOnly{ItemEffect::HideOnly};
constexpr ItemStep kHide{ItemEffect::Hide};
constexpr ItemStep kUncover{ItemEffect::Uncover};
constexpr ItemStep kUncoverIfTaken{ItemEffect::UncoverIfTaken};
constexpr ItemStep kRetire{ItemEffect::Retire};
constexpr ItemStep kShow{ItemEffect::Show};
constexpr ItemStep kSetHideOnTouched{ItemEffect::SetHideOnTouched};
constexpr ItemStep kClearHideOnTouched{ItemEffect::ClearHideOnTouched};
constexpr ItemStep kTakesTouches{ItemEffect::TakesTouches};
constexpr ItemStep kRefusesTouches{ItemEffect::RefusesTouches};

// The null condition makes ApplyBranches run the steps unconditionally, so the empty `otherwise`
// is never reached.
ItemBranch Do(Steps steps) {
  return {nullptr, std::move(steps), {}};
}
// A fallback belongs in `otherwise`. Branches listed side by side in a rule are all tried, so the
// second is not an else of the first.
ItemBranch If(ItemCondition when, Steps then, Branches otherwise = {}) {
  return {when, std::move(then), std::move(otherwise)};
}
ItemRule Rule(Items items, Branches branches) {
  return {std::move(items), std::move(branches)};
}
// The commonest row: the numbers always become `item`.
ItemRule Becomes(Items items, int32_t item) {
  return Rule(std::move(items), {Do({To(item)})});
}
// Unlike Becomes, this leaves the number alone, so the same step runs again each time the rule is
// applied.
ItemRule Always(Items items, ItemStep step) {
  return Rule(std::move(items), {Do({step})});
}

// ItemCondition is a plain function pointer and cannot carry a captured number, so the limit is a
// template argument. The limit itself counts here, while CutAbove leaves it out: at cut 416
// CutAtLeast<416> holds and CutAbove<416> does not.
template <int N>
bool CutAtLeast(const S& s) {
  return s.cut >= N;
}
template <int N>
bool CutAbove(const S& s) {
  return s.cut > N;
}
template <int N>
bool CutAtMost(const S& s) {
  return s.cut <= N;
}
template <int N>
bool CutIs(const S& s) {
  return s.cut == N;
}
// Both ends belong to the range: CutWithin<93, 99> holds at 93 and at 99, and fails at 100.
template <int Low, int High>
bool CutWithin(const S& s) {
  return Low <= s.cut && s.cut <= High;
}
template <int N>
bool RetIs(const S& s) {
  return s.ret == N;
}
template <int N>
bool RetAtLeast(const S& s) {
  return s.ret >= N;
}
template <int N>
bool Ev(const S& s) {
  return s.ev(N);
}
// An exact count, not a minimum: with N = 8 the condition turns false again once a ninth evidence
// is held.
template <int N>
bool EvCountIs(const S& s) {
  return s.evCount() == N;
}
// Flags come from the static ChapterFlag and not from the state, so the parameter goes unused.
template <FLAGS F>
bool Flag(const S&) {
  return S::flag(F);
}
bool Point(const S& s) {
  return s.point;
}
bool Shown(const S& s) {
  return s.shown();
}
bool Hidden(const S& s) {
  return !s.shown();
}

// Chapter index 4 changes many spots once the last passage begins.
constexpr auto Late = CutAtLeast<416>;

// ---- the tables ----

ItemRuleTable Chapter0() {
  // Both branches are tried: at cut 3 item 5 is uncovered and marked to go away after reading, at
  // cut 8 it is only marked.
  return {true,
          {
              Rule({5}, {If(CutAtMost<7>, {kUncover}), Do({kSetHideOnTouched})}),
          }};
}

// Most numbers here change at once, whatever the cut. Item 65 needs three things together to come
// back: a cut of 81 or less, being taken, and exactly 8 evidences; item 91 needs only the last
// two.
ItemRuleTable Chapter1() {
  return {
      false,
      {
          Becomes({11}, 55),
          Becomes({14}, 53),
          Becomes({15}, 58),
          Becomes({16}, 59),
          Becomes({17}, 60),
          Becomes({18}, 61),
          Becomes({19}, 62),
          Becomes({20}, 63),
          Becomes({21}, 64),
          Becomes({22}, 40),
          Becomes({23}, 51),
          Always({36}, kHideOnly),
          Always({42, 52, 54, 57}, kUncoverIfTaken),
          Rule({65}, {If([](const S& s) { return s.cut <= 81 && s.hided() && s.evCount() == 8; },
                         {kUncover})}),
          Rule({67}, {If(EvCountIs<8>, {kHide})}),
          Rule({91}, {If([](const S& s) { return s.hided() && s.evCount() == 8; }, {kUncover})}),
          Rule({297}, {Do({To(41), kSetHideOnTouched})}),
      }};
}

// Order matters where several branches can match, because the last number set wins: item 144 at
// cut 95 with `point` set goes to 148 and then to 125. Item 299 relies on this too, since evidence
// 10 must override the refusal set just before it. A range can also be missed: item 125 turns into
// 148 only if its rule is applied during cuts 93 to 99.
ItemRuleTable Chapter2() {
  return {false,
          {
              Always({2, 30, 36, 65}, kHideOnly),
              Becomes({3, 156}, 289),
              Becomes({4}, 92),
              Becomes({6}, 139),
              Becomes({11}, 55),
              Becomes({15, 58}, 108),
              Becomes({16, 59}, 109),
              Becomes({17, 60}, 110),
              Becomes({18, 61}, 111),
              Becomes({19, 62}, 112),
              Becomes({20, 63}, 113),
              Becomes({21, 64}, 114),
              Becomes({22, 40}, 95),
              Becomes({29}, 96),
              Becomes({31}, 94),
              Rule({33}, {If(CutAtLeast<100>, {To(126)})}),
              Rule({35}, {If(RetIs<115>, {To(135)})}),
              Always({41, 66, 67, 91, 297}, kHide),
              Always({42, 93, 139}, kUncoverIfTaken),
              Becomes({43}, 120),
              Becomes({44}, 121),
              Becomes({45}, 122),
              Rule({46}, {If(RetAtLeast<107>, {kHideOnly}), Do({To(116)})}),
              Becomes({47, 48, 49, 50}, 117),
              Becomes({56}, 97),
              Rule({109}, {If(Point, {To(145)})}),
              Rule({110}, {If(Point, {To(125)}, {If(CutAtLeast<27>, {To(144)})})}),
              Rule({111}, {If(Point, {To(123)})}),
              Rule({113}, {If(CutAtLeast<27>, {To(143)})}),
              Rule({114}, {If(CutAtLeast<100>, {To(151)})}),
              Rule({116}, {If(RetAtLeast<107>, {kHideOnly})}),
              Rule({120}, {If(CutIs<109>, {To(128)})}),
              Rule({121}, {If(CutIs<109>, {To(130)})}),
              Rule({122}, {If(CutIs<109>, {To(133)})}),
              Rule({123}, {If(CutAtLeast<93>, {To(146)})}),
              Rule({125}, {If(CutWithin<93, 99>, {To(148)})}),
              Rule({126}, {If(RetIs<115>, {To(290)})}),
              Rule({129}, {Do({kUncoverIfTaken}), If(CutIs<109>, {To(150), kSetHideOnTouched})}),
              Rule({132}, {If(CutIs<109>, {kUncoverIfTaken})}),
              Rule({134}, {If([](const S& s) { return s.hided() && s.ret == 115; }, {kUncover})}),
              Rule({144}, {If(CutWithin<93, 99>, {To(148)}), If(Point, {To(125)})}),
              Rule({145}, {If(RetIs<107>, {To(152)})}),
              Rule({146}, {If(CutAtLeast<101>, {To(147)})}),
              Rule({148}, {If(CutAtLeast<100>, {To(149)})}),
              Rule({152}, {If(RetIs<115>, {To(153)})}),
              // Takes touches only from cut 109 on, unless evidence 10 is held.
              Rule({299}, {Do({kUncoverIfTaken}),
                           If(CutAtLeast<109>, {kTakesTouches}, {Do({kRefusesTouches})}),
                           If(Ev<10>, {To(131), kTakesTouches})}),
          }};
}

// Some changes come in stages: 160 becomes 175 from cut 105, and 175 becomes 187 from cut 108. A
// spot still at 160 at cut 108 therefore needs the rules applied twice to arrive at 187. Item 93
// is hidden only while shown, so that a spot already out of view is not marked as taken by this
// rule.
ItemRuleTable Chapter3() {
  return {false,
          {
              Becomes({3, 156}, 289),
              Rule({5}, {Do({kUncover, To(158), kClearHideOnTouched})}),
              Becomes({92}, 157),
              Rule({93}, {If(Shown, {kHide})}),
              Becomes({131, 299}, 300),
              Rule({158, 159}, {If(CutAtLeast<37>, {kHide})}),
              Rule({160}, {If(CutAtLeast<105>, {To(175)})}),
              Rule({161}, {If(CutAtLeast<105>, {To(176)})}),
              Rule({162}, {If(CutAtLeast<105>, {To(177)})}),
              Rule({163}, {If(CutAtLeast<105>, {To(179)})}),
              Rule({164}, {If(CutAtLeast<105>, {To(180)})}),
              Rule({173}, {If(CutAtLeast<109>, {To(214)})}),
              Rule({175}, {If(CutAtLeast<108>, {To(187)})}),
              // Shown while `hided` stays set: the next decision hides it
              // again first, and this rule shows it again.
              Rule({184}, {If([](const S& s) { return s.cut >= 105 && s.hided(); }, {kShow})}),
              Rule({188, 189, 191, 195, 196, 198, 199, 200, 201},
                   {If(CutAtLeast<109>, {kUncoverIfTaken})}),
          }};
}

// A row lists the numbers one spot may have collected on its way through the earlier tables, such
// as 16, 59, 109, 145, 152 and 153, so that each of them leads to the same result. When a table
// gains a new number for a spot, the later rows need it too. Late includes cut 416 but
// CutAbove<416> does not: at 416 item 241 is only uncovered if taken, at 417 it also becomes 287.
ItemRuleTable Chapter4() {
  return {
      false,
      {
          Becomes({3, 156}, 289),
          Becomes({15, 58, 108}, 269),
          Rule({16, 59, 109, 145, 152, 153}, {If(Late, {To(281)}, {Do({To(230)})})}),
          Becomes({17, 60, 110, 125, 144, 148, 149}, 268),
          Becomes({18, 61, 111, 123, 146, 147}, 225),
          Becomes({19, 62, 112}, 227),
          Becomes({20, 63, 113, 143}, 228),
          Becomes({21, 64, 114, 151}, 229),
          Becomes({22, 40, 95}, 224),
          Becomes({31}, 94),
          Becomes({33, 126, 290}, 291),
          Always({36, 41, 47, 48, 49, 50, 65, 66, 67, 132, 134, 297}, kHide),
          Always({42, 119}, kHideOnly),
          Becomes({43, 120}, 243),
          Becomes({44, 121}, 244),
          Becomes({45, 122, 133}, 245),
          Rule({46, 116}, {If(Hidden, {kUncover}), Do({To(270)})}),
          Becomes({129, 150}, 292),
          Becomes({131, 299}, 300),
          Rule({225}, {If(Late, {To(280)})}),
          Always({226, 232, 235}, kUncoverIfTaken),
          Rule({227}, {If(Late, {To(278)})}),
          Rule({228}, {If(Late, {To(279)})}),
          Rule({229}, {If(Late, {To(282)})}),
          Rule({230}, {If(Late, {To(281)},
                          {If([](const S& s) { return s.cut == 68 || s.cut == 69; }, {To(231)})})}),
          Rule({231},
               {If(Late, {To(281)}, {If([](const S& s) { return s.ret > 73; }, {To(234)})})}),
          Rule({234}, {If(Late, {To(281)})}),
          Rule({236}, {If(CutAbove<416>, {To(286)}), Do({kUncoverIfTaken})}),
          Rule({241}, {If(CutAbove<416>, {To(287), kUncoverIfTaken},
                          {If(CutAtLeast<73>, {kUncoverIfTaken})})}),
          Rule({242}, {If(CutAbove<416>, {To(288)}), Do({kUncoverIfTaken})}),
          Rule({246}, {If(CutAtLeast<108>, {To(273)})}),
          Rule({266}, {If(Late, {kUncoverIfTaken})}),
          Rule({268}, {If(Late, {To(276)})}),
          Rule({269}, {If(Late, {To(277)})}),
          Rule({270}, {If(CutIs<75>, {kHide})}),
          Rule({271}, {If([](const S& s) { return s.ret == 74 && s.hided(); }, {kUncover}),
                       If(CutIs<94>, {To(272)})}),
          Rule({272}, {If(CutAtLeast<97>, {kHide})}),
      }};
}

// Progress is read here mostly from flags and evidences instead of cuts. Several rules form
// chains, such as 333 to 406 to 407, or 388 to 403 to 404, each link waiting for its own
// condition. Item 390 has three outcomes: retired once DIALOGUE_SEO is on, uncovered while it is
// off and evidence 35 is held, and otherwise left as it is.
ItemRuleTable Chapter5() {
  using enum FLAGS;
  return {
      false,
      {
          Rule({324}, {If(Flag<SAW_COIN_IN_SEWER>, {To(325)})}),
          Rule({332}, {If([](const S& s) { return s.ev(35) && !s.ev(37); }, {kUncover})}),
          Rule({333}, {If([](const S& s) { return s.evCount() == 7 && !S::flag(DIALOGUE_HAYOON); },
                          {To(406)})}),
          Rule({338}, {If(Flag<ACTIVATE_ADD_VILLA>, {To(409)})}),
          Rule({339}, {If(Flag<FIND_CAT_SNACKS>, {To(340)})}),
          Rule({340}, {If(Ev<35>, {kRetire})}),
          Rule({349}, {If(Flag<DIALOGUE_KIM_CAT_SAW>, {To(350)})}),
          Rule({350}, {If(Flag<ACTIVATE_ADD_VILLA>, {To(414)})}),
          Rule({354}, {If(Ev<37>, {To(394)})}),
          Rule({361}, {If(Flag<DIALOGUE_STUDENT_THREE>, {To(405)})}),
          Rule({362}, {If(Flag<DIALOGUE_DELIVERER>, {To(380)})}),
          Rule({365}, {If(Flag<DIALOGUE_DELIVERER>, {To(378)})}),
          Rule({375}, {If([](const S& s) { return S::flag(ACTIVATE_ADD_VILLA) && s.hided(); },
                          {kUncover})}),
          Rule({376}, {If(Flag<GET_DRINK>, {To(377)})}),
          Rule({377}, {If(CutWithin<120, 129>, {kRetire})}),
          Rule({378}, {If(Flag<HANGER>, {To(379)})}),
          Rule({388},
               {If([](const S& s) { return S::flag(DIALOGUE_DELIVERER) && s.hided(); }, {kUncover}),
                If(CutIs<155>, {To(403)})}),
          Rule({390}, {If([](const S& s) { return s.ev(35) && !S::flag(DIALOGUE_SEO); }, {kUncover},
                          {If(Flag<DIALOGUE_SEO>, {kRetire})})}),
          Rule({391},
               {If([](const S& s) { return s.cut == 207 && !S::flag(GET_NOTE); }, {kUncover})}),
          Rule({392},
               {If([](const S& s) { return s.hided() && S::flag(SAW_WALL_NUMBER); }, {kUncover})}),
          Rule({393}, {If(
                          [](const S&) {
                            // With both flags off nothing happens to the spot. Once DIALOGUE_SIN
                            // is on this test fails and the nested branch retires the spot,
                            // whatever the other flag says.
                            return S::flag(DIALOGUE_STUDENT_THREE) && !S::flag(DIALOGUE_SIN);
                          },
                          {kUncover}, {If(Flag<DIALOGUE_SIN>, {kRetire})})}),
          Rule({403}, {If(
                          [](const S&) {
                            // The three flags may come on in any order; until the last one does,
                            // the spot keeps number 403.
                            return S::flag(DIALOGUE_STUDENT_ONE) && S::flag(DIALOGUE_STUDENT_TWO) &&
                                   S::flag(DIALOGUE_STUDENT_THREE);
                          },
                          {To(404)})}),
          Rule({406}, {If(Flag<DIALOGUE_HAYOON>, {To(407)})}),
          Rule({408}, {If(Flag<DIALOGUE_STUDENT_THREE>, {kRetire})}),
          Rule({409}, {If(Ev<35>, {To(410)})}),
      }};
}

const std::array<ItemRuleTable, 6>& Tables() {
  // The position in this array is the chapter index, so the order must not change. Being a local
  // static, the array is built on the first call and lives until the program ends, which keeps
  // references to its rules valid.
  static const std::array<ItemRuleTable, 6> tables = {Chapter0(), Chapter1(), Chapter2(),
                                                      Chapter3(), Chapter4(), Chapter5()};
  return tables;
}

// Each pair is one touch: 47 goes to 48, then 49, then 50, where the chain ends because 50 starts
// no pair. A number may stand only once on the left, since FollowUp takes the first match.
constexpr std::pair<int32_t, int32_t> kFollowUps[] = {
    {47, 48},   {48, 49},   {49, 50},   {117, 118}, {118, 119}, {158, 159}, {226, 293}, {325, 415},
    {337, 398}, {368, 369}, {369, 370}, {375, 376}, {379, 389}, {398, 399}, {399, 400}, {400, 401},
};

// A new ItemEffect needs a case here; without one its steps would do nothing, as there is no
// default.
void ApplyStep(const ItemStep& step, ItemRuleTarget& avatar) {
  switch (step.effect) {
    case ItemEffect::To:
      avatar.SetItemNumber(step.number);
      break;
    case ItemEffect::HideOnly:
      avatar.SetShown(false);
      break;
    case ItemEffect::Hide:
      avatar.Hide();
      break;
    case ItemEffect::Uncover:
      avatar.Uncover();
      break;
    case ItemEffect::UncoverIfTaken:
      // A spot that is merely out of view, without being taken, stays out of view; a plain Uncover
      // would bring it back.
      if (avatar.isHided()) avatar.Uncover();
      break;
    case ItemEffect::Retire:
      avatar.Retire();
      break;
    case ItemEffect::Show:
      avatar.SetShown(true);
      break;
    case ItemEffect::SetHideOnTouched:
      avatar.SetHideOnTouched(true);
      break;
    case ItemEffect::ClearHideOnTouched:
      avatar.SetHideOnTouched(false);
      break;
    case ItemEffect::TakesTouches:
      avatar.SetTakesTouches(true);
      break;
    case ItemEffect::RefusesTouches:
      avatar.SetTakesTouches(false);
      break;
  }
}

// Does not stop at the first match: each branch of the list is tested in turn, after the steps of
// the ones before it have already changed the avatar.
void ApplyBranches(const std::vector<ItemBranch>& branches, const ItemRuleState& state,
                   ItemRuleTarget& avatar) {
  for (const ItemBranch& branch : branches) {
    // The null test must come first, because calling a null condition would be undefined
    // behaviour.
    if (branch.when == nullptr || branch.when(state)) {
      for (const ItemStep& step : branch.then) ApplyStep(step, avatar);
    } else {
      ApplyBranches(branch.otherwise, state, avatar);
    }
  }
}

// Ignores the conditions and follows both arms, so it gathers each number a rule could set, not
// the one it would set in a given state.
void CollectTargets(const std::vector<ItemBranch>& branches, std::vector<int32_t>& targets) {
  for (const ItemBranch& branch : branches) {
    for (const ItemStep& step : branch.then) {
      if (step.effect == ItemEffect::To) targets.push_back(step.number);
    }
    CollectTargets(branch.otherwise, targets);
  }
}

}  // namespace

bool ItemRuleState::ev(int32_t evidence) const {
  return std::ranges::find(evidences, evidence) != evidences.end();
}

// Asks the avatar anew on each call, so a condition sees what earlier steps of the rule have done
// to it.
bool ItemRuleState::hided() const {
  return avatar.isHided();
}

bool ItemRuleState::shown() const {
  return avatar.isShown();
}

// The first rule that lists the item wins, so a number repeated in a later rule of the same table
// would have no effect there. The pointer refers into `rules` and is valid only as long as the
// table is.
const ItemRule* ItemRuleTable::Find(int32_t item) const {
  for (const ItemRule& rule : rules) {
    if (std::ranges::find(rule.items, item) != rule.items.end()) return &rule;
  }
  return nullptr;
}

std::string ItemHandover::Describe() const {
  if (chapterIndex == ItemAvatarRules::kFollowUpOfTouch) {
    return "touching item " + std::to_string(from) + " moves it on to item " + std::to_string(to);
  }
  return "chapter index " + std::to_string(chapterIndex) + " turns item " + std::to_string(from) +
         " into item " + std::to_string(to);
}

// An index outside 0 to 5 gets an empty table instead of an error, so Find returns null for
// whatever number is asked.
const ItemRuleTable& ItemAvatarRules::ForChapter(int chapterIndex) {
  static const ItemRuleTable kLooksEveryNumberUp{true, {}};
  const auto& tables = Tables();
  if (chapterIndex < 0 || static_cast<size_t>(chapterIndex) >= tables.size()) {
    return kLooksEveryNumberUp;
  }
  return tables[static_cast<size_t>(chapterIndex)];
}

// Gives a single step, not the end of the chain: 47 yields 48, and it takes another touch to get
// to 49.
std::optional<int32_t> ItemAvatarRules::FollowUp(int32_t item) {
  for (const auto& [touched, next] : kFollowUps) {
    if (touched == item) return next;
  }
  return std::nullopt;
}

std::span<const std::pair<int32_t, int32_t>> ItemAvatarRules::FollowUps() {
  return kFollowUps;
}

// Runs this one rule only, even if it changes the number. In chapter index 4, item 18 becomes 225
// at cut 416 too; the rule that turns 225 into 280 has to be found and applied separately.
void ItemAvatarRules::Apply(const ItemRule& rule, const ItemRuleState& state,
                            ItemRuleTarget& avatar) {
  ApplyBranches(rule.branches, state, avatar);
}

// Lists what could happen, without regard to conditions or to the order of the chapters.
std::vector<ItemHandover> ItemAvatarRules::Handovers() {
  std::vector<ItemHandover> handovers;
  const auto& tables = Tables();
  for (size_t chapterIndex = 0; chapterIndex < tables.size(); ++chapterIndex) {
    for (const ItemRule& rule : tables[chapterIndex].rules) {
      std::vector<int32_t> targets;
      CollectTargets(rule.branches, targets);
      for (int32_t from : rule.items) {
        // Pairs each item of the rule with each target. The chapter index 4 rule for six numbers,
        // with targets 281 and 230, gives 12 entries.
        for (int32_t to : targets) {
          handovers.push_back({from, to, static_cast<int>(chapterIndex)});
        }
      }
    }
  }
  // Touches belong to no chapter index, so they carry the marker that Describe tests for.
  for (const auto& [from, to] : kFollowUps) handovers.push_back({from, to, kFollowUpOfTouch});
  return handovers;
}

}  // namespace cutline
