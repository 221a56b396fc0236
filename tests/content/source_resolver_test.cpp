/*
 * Checks how SourceResolver turns authored JSON into JSON with final cut numbers. ResolveChapter
 * gives cuts their places, removes "at" and "label" and replaces @label references;
 * ResolveEvidence does the same for jumps, using the labels of chapters resolved earlier by the
 * same resolver, so chapters go first. On an error the result is an empty optional and the reason
 * is a finding in the shared report.
 */
#include "content/source_resolver.h"

#include <gtest/gtest.h>

namespace cutline {
namespace {

TEST(SourceResolver, PlacesCutsAndResolvesLabelsWhereCutNumbersGo) {
  ValidationReport report;
  SourceResolver resolver(report);
  auto chapter = resolver.ResolveChapter("text/chapter2.json", R"({"note":[1,"a"],"cutList":[
      {"text":"start","select":"1,@end,@mid"},
      {"index":7,"flag":"Jump,SFX,Return","value":"@end,@end,@mid"},
      {"at":4,"label":"mid","text":"a \"quoted\" line"},
      {"label":"end","flag":"End","value":"@kept"}]})",
                                         1);
  ASSERT_TRUE(chapter) << report.findings().at(0).Describe();
  // The first two cuts take places 0 and 1. "at":4 skips 2 and 3, which are filled with bare cuts,
  // so mid is 4 and end is 5. An entry of value is resolved only if the flag at the same position
  // takes a cut number: Jump and Return do, while those of SFX and End keep their text. An index
  // already given, here 7, stays.
  EXPECT_EQ(*chapter, R"({"note":[1,"a"],"cutList":[)"
                      R"({"index":0,"text":"start","select":"1,5,4"},)"
                      R"({"index":7,"flag":"Jump,SFX,Return","value":"5,@end,4"},)"
                      R"({"index":2},{"index":3},)"
                      R"({"index":4,"text":"a \"quoted\" line"},)"
                      R"({"index":5,"flag":"End","value":"@kept"}]})");

  auto evidence = resolver.ResolveEvidence(
      "text/evidence.json",
      R"({"evidenceList":[{"index":9,"jump":"@mid"},{"index":40,"jump":3},{"jump":"7"}]})");
  // Evidence 9 belongs to chapter index 2, not to the chapter of index 1 above.
  EXPECT_FALSE(evidence);
  // One finding only: the number 3 and the plain string "7" are no label references and pass.
  ASSERT_EQ(report.findings().size(), 1u);
  EXPECT_EQ(
      report.findings().at(0).Describe(),
      "text/evidence.json:evidenceList[0]:jump: no cut is labelled \"mid\" in chapter index 2");
}

TEST(SourceResolver, EvidenceJumpsResolveInTheirOwnChapter) {
  ValidationReport report;
  SourceResolver resolver(report);
  // The label answer is on the second cut, so it stands for number 1.
  ASSERT_TRUE(
      resolver.ResolveChapter("text/chapter2.json", R"({"cutList":[{},{"label":"answer"}]})", 1));
  auto evidence = resolver.ResolveEvidence(
      "text/evidence.json", R"({"evidenceList":[{"index":3,"jump":"@answer"},{"jump":"7"}]})");
  ASSERT_TRUE(evidence);
  // A resolved jump becomes a JSON number, while "7" stays the string it was.
  EXPECT_EQ(*evidence, R"({"evidenceList":[{"index":3,"jump":1},{"jump":"7"}]})");
  EXPECT_FALSE(report.HasErrors());
}

TEST(SourceResolver, ReportsBadPlacesAndLabels) {
  struct Case {
    const char* source;
    const char* finding;
  };
  // In the first case two empty cuts occupy 0 and 1, so 2 is the next free place and "at":1 would
  // go backwards.
  const Case cases[] = {
      {R"({"cutList":[{},{},{"at":1}]})",
       "text/chapter1.json:cutList[2]:at: placed at 1, but cut 2 is the earliest free position"},
      {R"({"cutList":[{"at":"3"}]})", "text/chapter1.json:cutList[0]:at: expected a cut number"},
      {R"({"cutList":[{"label":"x"},{"label":"x"}]})",
       "text/chapter1.json:cutList[1]:label: label \"x\" is given twice"},
      {R"({"cutList":[{"select":"1,@nowhere"}]})",
       "text/chapter1.json:cutList[0]:select: no cut is labelled \"nowhere\" in chapter index 0"},
  };
  for (const Case& c : cases) {
    // A fresh report for each case, so that exactly one finding can be expected.
    ValidationReport report;
    SourceResolver resolver(report);
    EXPECT_FALSE(resolver.ResolveChapter("text/chapter1.json", c.source, 0)) << c.source;
    ASSERT_EQ(report.findings().size(), 1u) << c.source;
    EXPECT_EQ(report.findings()[0].Describe(), c.finding);
  }
}

TEST(SourceResolver, LeavesTextsOfAnotherShapeToTheValidator) {
  ValidationReport report;
  SourceResolver resolver(report);
  for (const char* odd : {"[1]", R"({"cutList":{}})", R"({"other":1})"}) {
    EXPECT_EQ(resolver.ResolveChapter("text/chapter1.json", odd, 0), odd);
  }
  // The 3 is not an object and is left as it is, yet it takes place 0, so the empty cut gets index
  // 1.
  EXPECT_EQ(resolver.ResolveChapter("text/chapter1.json", R"({"cutList":[3,{}]})", 0),
            R"({"cutList":[3,{"index":1}]})");
  EXPECT_TRUE(report.findings().empty());
}

}  // namespace
}  // namespace cutline
