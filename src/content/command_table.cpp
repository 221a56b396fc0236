/*
 * Holds the script vocabulary as constant tables and looks texts up in them. A command text gives
 * a flag name and the kind of value it takes; for "Interaction" and "Effect" the value is then
 * looked up in its own table, which gives the event and its argument. All of these lookups share
 * one linear search and return pointers into the tables, which stay valid for the run. The phone
 * contact's name is the exception: it comes from the loaded character table, so that sheet must be
 * loaded before the question is asked.
 */
#include "content/command_table.h"

#include "content/character_table.h"

namespace cutline {

namespace {

using enum FlagName;
using V = CommandValue;

// The third column tells how the value is to be read, so a new command needs the kind that fits
// its handling as well as its name.
constexpr Command kCommands[] = {
    {"Stop", STOP, V::Ignored},           {"Jump", JUMP, V::CutIndex},
    {"Return", RETURN, V::CutIndex},      {"Delay", DELAY, V::Seconds},
    {"Panel", PANEL, V::Integer},         {"Interaction", INTERACTION, V::Interaction},
    {"Effect", EFFECT, V::Effect},        {"Point", POINT, V::Integer},
    {"Get", GET, V::EvidenceNumber},      {"GameOver", GAMEOVER, V::Integer},
    {"GameClear", GAMECLEAR, V::Ignored}, {"Submit", SUBMIT, V::EvidenceNumber},
    {"Start", START, V::ChapterIndex},    {"End", END, V::Ignored},
    {"SFX", SFX, V::SoundName},           {"BGM", BGM, V::Track},
    {"CF", CHAPTER_FLAG, V::FlagNumber},
};

using E = EVENT_TYPE;

// None of these entries sets an argument, so each carries the default -1. Several texts differ
// only slightly, such as "Mailbox" and "MailboxAdd", which is harmless because whole texts are
// compared.
constexpr EventValue kInteractionValues[] = {
    {"OnCall", E::SHOW_PHONE_ON_CALL},
    {"Calling", E::SHOW_PHONE_CALLING},
    {"OffCall", E::SHOW_PHONE_OFF_CALL},
    {"MakeCall", E::SHOW_PHONE_MAKE_CALL},
    {"FailCall", E::SHOW_PHONE_FAIL_CALL},
    {"Talk", E::SHOW_PHONE_ON_TALK},
    {"HidePhone", E::HIDE_PHONE},
    {"ShowDoorLock", E::SHOW_DOOR_LOCK},
    {"Tablet", E::SHOW_TABLET},
    {"Drawer", E::SHOW_DRAWER},
    {"Note", E::SHOW_NOTE},
    {"Laptop", E::SHOW_LAPTOP},
    {"Umbrella", E::SHOW_UMBRELLA},
    {"FlowerPot", E::SHOW_FLOWER_POT},
    {"Shoes", E::SHOW_SHOES},
    {"WaterTap", E::SHOW_WATER_TAP},
    {"Floor", E::SHOW_FLOOR},
    {"SoyLaptop", E::SHOW_SOY_LAPTOP},
    {"Diary", E::SHOW_DIARY},
    {"Sink", E::SHOW_SINK},
    {"Poster", E::SHOW_POSTER},
    {"Blanket", E::SHOW_BLANKET},
    {"Closet", E::SHOW_CLOSET},
    {"Cupboard", E::SHOW_CUPBOARD},
    {"Sopa", E::SHOW_SOPA},
    {"Closetjia", E::SHOW_CLOSET_JIA},
    {"Testament", E::SHOW_TESTAMENT},
    {"Clear", E::HIDE_INTERACTION},
    {"PaperBag", E::SHOW_PAPER_BAG},
    {"VendingMachine", E::SHOW_VENDING_MACHINE},
    {"CourierBox", E::SHOW_COURIER_BOX},
    {"Mailbox", E::SHOW_MAIL_BOX},
    {"SideDoorLock", E::SHOW_SIDE_CHAPTER_DOOR_LOCK},
    {"MailboxAdd", E::SHOW_MAIL_BOX_ADD},
    {"LockExit", E::LOCK_EXIT},
    {"UnlockExit", E::UNLOCK_EXIT},
};

// The effect names of CREATE_EFFECT: SHADOW = 0, FIRECRACKER = 1.
constexpr EventValue kEffectValues[] = {
    {"FadeIn", E::FADE_IN},
    {"FadeOut", E::FADE_OUT},
    {"TintOn", E::SHOW_TINT_BACKGROUND},
    {"TintOff", E::HIDE_TINT_BACKGROUND},
    {"Grayscale", E::GRAYSCALE},
    {"GrayscaleOff", E::GRAYSCALE_OFF},
    {"Clear", E::CLEAR_CHARACTER_MODEL},
    {"Shadow", E::CREATE_EFFECT, 0},
    {"FireCrack", E::CREATE_EFFECT, 1},
};

// `key` is a pointer to the member to compare, which lets one search serve both entry types. The
// comparison is exact and the first match wins: "Shadow" among the effects gives CREATE_EFFECT
// with argument 0, while "shadow" gives null.
template <class Entry, size_t N, class Key>
const Entry* FindIn(const Entry (&table)[N], std::string_view wanted, Key key) {
  for (const Entry& entry : table) {
    if (entry.*key == wanted) return &entry;
  }
  return nullptr;
}

}  // namespace

std::span<const Command> CommandTable::Commands() {
  return kCommands;
}

const Command* CommandTable::Find(std::string_view text) {
  return FindIn(kCommands, text, &Command::text);
}

FlagName CommandTable::FindFlagName(std::string_view text) {
  const Command* command = Find(text);
  return command ? command->name : FlagName::NONE;
}

std::span<const EventValue> CommandTable::InteractionValues() {
  return kInteractionValues;
}
std::span<const EventValue> CommandTable::EffectValues() {
  return kEffectValues;
}

// Kept apart from the effect search because "Clear" is in both tables: here it hides the
// interaction, there it clears the character model.
const EventValue* CommandTable::FindInteraction(std::string_view value) {
  return FindIn(kInteractionValues, value, &EventValue::value);
}

const EventValue* CommandTable::FindEffect(std::string_view value) {
  return FindIn(kEffectValues, value, &EventValue::value);
}

bool CommandTable::IsPhoneInfo(std::string_view value) {
  // A missing contact row yields an empty name, so without the empty test an empty value would
  // count as the contact whenever the sheet is not loaded.
  return !value.empty() &&
         value == CharacterTable::GetKoreanFirstName(CharacterTable::kPhoneContact);
}

}  // namespace cutline
