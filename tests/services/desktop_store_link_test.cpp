/*
 * Checks which store links reach the desktop's launcher and what is said about those that do not.
 * A probe supplies both callbacks of the link: one records messages, the other records URLs and
 * succeeds or fails as a flag tells it, so no browser is started. Links are judged before the
 * launcher is called, so a refused one leaves no launch behind.
 */
#include "platform/services/desktop_store_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cutline {
namespace {

// A store link whose launcher only writes down what it was given.
struct StoreLinkProbe {
  // The records stand before the link so that they are built before it and destroyed after it, as
  // its callbacks write to them.
  std::vector<std::string> launched;
  std::vector<std::string> said;
  bool launcherWorks = true;
  // Both callbacks hold the probe's address, so a probe has to stay where it was made; those of a
  // copy would still write to the first one.
  DesktopStoreLink link{[this](std::string_view message) { said.emplace_back(message); },
                        [this](const std::string& url, std::string& why) {
                          launched.push_back(url);
                          if (!launcherWorks) why = "xdg-open was not found on PATH";
                          return launcherWorks;
                        }};
};

TEST(DesktopStoreLinkTest, HandsHttpLinksToTheLauncherAsTheyAre) {
  StoreLinkProbe probe;
  EXPECT_TRUE(probe.link.Open("https://store.example.org/app?id=cutline&lang=en"));
  // The scheme is matched in either letter case, but the link is passed on as written.
  EXPECT_TRUE(probe.link.Open("HTTP://store.example.org/"));
  EXPECT_EQ(probe.launched,
            (std::vector<std::string>{"https://store.example.org/app?id=cutline&lang=en",
                                      "HTTP://store.example.org/"}));
  EXPECT_TRUE(probe.said.empty());
}

TEST(DesktopStoreLinkTest, RefusesEverythingElseAndSaysWhyOnce) {
  struct Case {
    std::string url;
    std::string why;
  };
  for (const Case& c : std::vector<Case>{
           {"market://details?id=org.example.cutline",
            "the store link \"market://details?id=org.example.cutline\" is not an http:// or "
            "https:// link"},
           {"file:///etc/passwd", "is not an http:// or https:// link"},
           {"--help", "is not an http:// or https:// link"},
           {"javascript:alert(1)", "is not an http:// or https:// link"},
           {"", "is not an http:// or https:// link"},
           {"https://", "has no host"},
           {"https:///path", "has no host"},
           {"https://example.org/a b", "has a space, a control character or a non-ASCII byte"},
           {"https://example.org/\n--new-window", "has a space, a control character"},
           {"https://example.org/\x7f", "has a space, a control character"},
           {"https://exämple.org/", "has a space, a control character or a non-ASCII byte"},
       }) {
    // A message is told once per link object, so each case needs a probe of its own.
    StoreLinkProbe probe;
    EXPECT_FALSE(probe.link.Open(c.url)) << c.url;
    EXPECT_FALSE(probe.link.Open(c.url)) << c.url;
    EXPECT_TRUE(probe.launched.empty()) << c.url;
    ASSERT_EQ(probe.said.size(), 1u) << c.url;
    EXPECT_NE(probe.said[0].find(c.why), std::string::npos) << probe.said[0];
  }
}

TEST(DesktopStoreLinkTest, ALauncherThatFailsIsReported) {
  StoreLinkProbe probe;
  probe.launcherWorks = false;
  EXPECT_FALSE(probe.link.Open("https://store.example.org/"));
  // Another URL adds no second message. The reason that the launcher put into why ends the one
  // that was said.
  EXPECT_FALSE(probe.link.Open("https://store.example.org/other"));
  EXPECT_EQ(probe.said,
            std::vector<std::string>{"cannot open the store link: xdg-open was not found on PATH"});
}

}  // namespace
}  // namespace cutline
