/*
 * Ties JSON member names to C++ data members at compile time, with one Mapping specialisation per
 * record type and a separate one for the list or sheet that holds the records. A new content
 * member needs its declaration in the record and a Bind line here. The specialisations must be
 * visible before a Mapping of their type is first used, so code that reads these records has to
 * include this header.
 */
#pragma once

// How each content record is written in its JSON file: the one place that
// names the members. Read through RecordReader.

#include <array>

#include "content/chapter.h"
#include "content/character_table.h"
#include "content/evidence.h"
#include "content/item.h"
#include "content/localized_image_data.h"
#include "content/localized_table.h"
#include "content/record_reader.h"
#include "content/tablet_content.h"

namespace cutline {

// The name is given twice in each line, as a member pointer and as text. The compiler checks only
// the pointer, so a text that differs from its member still compiles.
template <>
struct Mapping<Item> {
  // Element type and size are deduced, so adding a line needs no count to be changed. Deduction
  // requires that all elements have one type: Bind yields the same type for the integer index as
  // for the strings.
  static constexpr std::array fields = {
      Bind<&Item::index>("index"), Bind<&Item::name>("name"), Bind<&Item::text>("text"),
      Bind<&Item::photo>("photo"), Bind<&Item::flag>("flag"), Bind<&Item::value>("value"),
      Bind<&Item::sfx>("sfx"),     Bind<&Item::jp>("jp"),     Bind<&Item::cn>("cn"),
      Bind<&Item::us>("us"),       Bind<&Item::tw>("tw"),
  };
};

// The outer object of the file, with a single member holding the records: {"itemList": [{"index":
// 7, ...}]}. The records inside are described by Mapping<Item>.
template <>
struct Mapping<ItemList> {
  static constexpr std::array fields = {Bind<&ItemList::itemList>("itemList")};
};

// Seventeen members: the number, the jump and three texts in five languages. The names without a
// suffix are the Korean column, as Evidence::Name, Info and Question pass them to Pick first.
template <>
struct Mapping<Evidence> {
  static constexpr std::array fields = {
      Bind<&Evidence::index>("index"),
      Bind<&Evidence::name>("name"),
      Bind<&Evidence::namejp>("namejp"),
      Bind<&Evidence::nametw>("nametw"),
      Bind<&Evidence::namecn>("namecn"),
      Bind<&Evidence::nameus>("nameus"),
      Bind<&Evidence::info>("info"),
      Bind<&Evidence::infojp>("infojp"),
      Bind<&Evidence::infotw>("infotw"),
      Bind<&Evidence::infocn>("infocn"),
      Bind<&Evidence::infous>("infous"),
      Bind<&Evidence::question>("question"),
      Bind<&Evidence::questionjp>("questionjp"),
      Bind<&Evidence::questiontw>("questiontw"),
      Bind<&Evidence::questioncn>("questioncn"),
      Bind<&Evidence::questionus>("questionus"),
      Bind<&Evidence::jump>("jump"),
  };
};

// The order of the records matters when a number repeats, since EvidenceTable::Find returns the
// first match.
template <>
struct Mapping<EvidenceList> {
  static constexpr std::array fields = {Bind<&EvidenceList::evidenceList>("evidenceList")};
};

// Three texts in five languages each, next to the index and value. The lines go language by
// language, so a new language adds a group of three.
template <>
struct Mapping<TabletContent> {
  static constexpr std::array fields = {
      Bind<&TabletContent::index>("index"),   Bind<&TabletContent::value>("value"),
      Bind<&TabletContent::head>("head"),     Bind<&TabletContent::body>("body"),
      Bind<&TabletContent::tag>("tag"),       Bind<&TabletContent::headjp>("headjp"),
      Bind<&TabletContent::bodyjp>("bodyjp"), Bind<&TabletContent::tagjp>("tagjp"),
      Bind<&TabletContent::headcn>("headcn"), Bind<&TabletContent::bodycn>("bodycn"),
      Bind<&TabletContent::tagcn>("tagcn"),   Bind<&TabletContent::headtw>("headtw"),
      Bind<&TabletContent::bodytw>("bodytw"), Bind<&TabletContent::tagtw>("tagtw"),
      Bind<&TabletContent::headus>("headus"), Bind<&TabletContent::bodyus>("bodyus"),
      Bind<&TabletContent::tagus>("tagus"),
  };
};

// Ten members side by side in one object, where the item and evidence files have a single list.
template <>
struct Mapping<TabletContentList> {
  static constexpr std::array fields = {
      Bind<&TabletContentList::callLog>("callLog"),
      Bind<&TabletContentList::memoList>("memoList"),
      Bind<&TabletContentList::todoList>("todoList"),
      Bind<&TabletContentList::chatRoomList>("chatRoomList"),
      Bind<&TabletContentList::chatLog>("chatLog"),
      Bind<&TabletContentList::photoList>("photoList"),
      Bind<&TabletContentList::talkDialogue>("talkDialogue"),
      Bind<&TabletContentList::internetList>("internetList"),
      Bind<&TabletContentList::internetTalk>("internetTalk"),
      Bind<&TabletContentList::mailList>("mailList"),
  };
};

// The JSON names are upper case like the struct's members. The text under "KEY" is what GetText
// compares, exactly and with regard to case.
template <>
struct Mapping<LocalizedData> {
  static constexpr std::array fields = {
      Bind<&LocalizedData::KEY>("KEY"), Bind<&LocalizedData::US>("US"),
      Bind<&LocalizedData::KR>("KR"),   Bind<&LocalizedData::JP>("JP"),
      Bind<&LocalizedData::CN>("CN"),   Bind<&LocalizedData::TW>("TW"),
  };
};

// Describes the list that LocalizedTable::SetContents takes over whole.
template <>
struct Mapping<LocalizedTableList> {
  static constexpr std::array fields = {Bind<&LocalizedTableList::localized>("localized")};
};

// The mapping only names the members and checks no contents: whether `emotion` holds one of the
// names in EmotionNames, for example, is not decided here.
template <>
struct Mapping<Cut> {
  static constexpr std::array fields = {
      Bind<&Cut::index>("index"),
      Bind<&Cut::background>("background"),
      Bind<&Cut::character>("character"),
      Bind<&Cut::emotion>("emotion"),
      Bind<&Cut::focus>("focus"),
      Bind<&Cut::photo>("photo"),
      Bind<&Cut::text>("text"),
      Bind<&Cut::hint>("hint"),
      Bind<&Cut::flag>("flag"),
      Bind<&Cut::value>("value"),
      Bind<&Cut::select>("select"),
      Bind<&Cut::track>("track"),
      Bind<&Cut::jp>("jp"),
      Bind<&Cut::cn>("cn"),
      Bind<&Cut::tw>("tw"),
      Bind<&Cut::us>("us"),
  };
};

// A chapter is an object with one member, its cuts; each cut is described by the mapping above.
template <>
struct Mapping<Chapter> {
  static constexpr std::array fields = {Bind<&Chapter::cutList>("cutList")};
};

// The eight coordinates are all floats, so a mixed-up pair would compile and show only as a
// misplaced overlay. A language that needs its own pair takes two members in the row, two lines
// here and a case in LocalizedImageData::GetPosition.
template <>
struct Mapping<LocalizedImageDataData> {
  static constexpr std::array fields = {
      Bind<&LocalizedImageDataData::key>("key"), Bind<&LocalizedImageDataData::x>("x"),
      Bind<&LocalizedImageDataData::y>("y"),     Bind<&LocalizedImageDataData::krx>("krx"),
      Bind<&LocalizedImageDataData::kry>("kry"), Bind<&LocalizedImageDataData::usx>("usx"),
      Bind<&LocalizedImageDataData::usy>("usy"), Bind<&LocalizedImageDataData::cnx>("cnx"),
      Bind<&LocalizedImageDataData::cny>("cny"),
  };
};

// The rows sit under "dataArray", beside the two sheet names, which are capitalised in the JSON as
// in the struct.
template <>
struct Mapping<LocalizedImageData> {
  static constexpr std::array fields = {
      Bind<&LocalizedImageData::SheetName>("SheetName"),
      Bind<&LocalizedImageData::WorksheetName>("WorksheetName"),
      Bind<&LocalizedImageData::dataArray>("dataArray"),
  };
};

// Unlike the evidence and item texts, the Korean names carry a suffix of their own here, so no
// name column is left unmarked.
template <>
struct Mapping<CharacterDataData> {
  static constexpr std::array fields = {
      Bind<&CharacterDataData::index>("index"),
      Bind<&CharacterDataData::color>("color"),
      Bind<&CharacterDataData::firstnamekr>("firstnamekr"),
      Bind<&CharacterDataData::lastnamekr>("lastnamekr"),
      Bind<&CharacterDataData::firstnamejp>("firstnamejp"),
      Bind<&CharacterDataData::lastnamejp>("lastnamejp"),
      Bind<&CharacterDataData::firstnameus>("firstnameus"),
      Bind<&CharacterDataData::lastnameus>("lastnameus"),
      Bind<&CharacterDataData::firstnamecn>("firstnamecn"),
      Bind<&CharacterDataData::lastnamecn>("lastnamecn"),
      Bind<&CharacterDataData::firstnametw>("firstnametw"),
      Bind<&CharacterDataData::lastnametw>("lastnametw"),
      Bind<&CharacterDataData::speaker>("speaker"),
  };
};

// The same three JSON names as the image-position sheet, yet a mapping of its own, because each
// Bind takes a pointer to a member of one particular struct.
template <>
struct Mapping<CharacterData> {
  static constexpr std::array fields = {
      Bind<&CharacterData::SheetName>("SheetName"),
      Bind<&CharacterData::WorksheetName>("WorksheetName"),
      Bind<&CharacterData::dataArray>("dataArray"),
  };
};

}  // namespace cutline
