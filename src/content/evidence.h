#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"

namespace cutline {

// One clue of the evidence collection: its name, description, the question
// asked when the story wants it, and the cut the story jumps to when it is
// submitted as the answer.
class Evidence : public Object {
 public:
  int32_t index = 0;
  std::string name;
  std::string namejp;
  std::string nametw;
  std::string namecn;
  std::string nameus;
  std::string info;
  std::string infojp;
  std::string infotw;
  std::string infocn;
  std::string infous;
  std::string question;
  std::string questionjp;
  std::string questiontw;
  std::string questioncn;
  std::string questionus;
  int32_t jump = 0;

  // In the device language; an empty column stays empty.
  const std::string& Name() const;
  const std::string& Info() const;
  const std::string& Question() const;
};

// The shape of the "evidence" resource.
struct EvidenceList {
  std::vector<Evidence> evidenceList;
};

// The evidence catalogue, searched by evidence number.
class EvidenceTable {
 public:
  EvidenceList evidences;

  const std::vector<Evidence>& GetEvidenceList() const { return evidences.evidenceList; }
  void SetEvidenceList(EvidenceList list) { evidences = std::move(list); }
  // The first evidence with that number, or null.
  const Evidence* Find(int index) const;
};

}  // namespace cutline
