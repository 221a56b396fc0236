/*
 * Language::Pick takes the columns as kr, jp, cn, tw, us, not in the order the members are
 * declared, and returns a reference into the record itself, which must outlive its use.
 */
#include "content/evidence.h"

#include "content/find_by_index.h"
#include "content/language.h"

namespace cutline {

const std::string& Evidence::Name() const {
  return Language::Pick(name, namejp, namecn, nametw, nameus);
}

const std::string& Evidence::Info() const {
  return Language::Pick(info, infojp, infocn, infotw, infous);
}

const std::string& Evidence::Question() const {
  return Language::Pick(question, questionjp, questioncn, questiontw, questionus);
}

const Evidence* EvidenceTable::Find(int index) const {
  return FindByIndex(evidences.evidenceList, index);
}

}  // namespace cutline
