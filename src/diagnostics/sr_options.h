#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/signal.h"

namespace cutline {

// The tester's options: what the debug console lists as buttons, grouped
// by category, in the order declared here. They jump the progress to the
// start of a chapter, clear the stored data, step the chapter and exercise
// the ad flows. Nothing here runs unless a tester presses it.
//
// Each option works on the live session through its single instances (the
// game manager, the ad and loading-overlay managers, the preference store);
// when the one it needs is missing, it logs that and does nothing.
class SROptions {
 public:
  // One button of the console.
  struct Option {
    std::string_view name;
    std::string_view category;
    void (SROptions::*run)();
  };

  SROptions(const SROptions&) = delete;
  SROptions& operator=(const SROptions&) = delete;

  // The one options object, made when first asked for.
  static SROptions& Current();
  // Every option, in declaration order.
  static std::span<const Option> Options();
  // The option of that name, or null.
  static const Option* FindOption(std::string_view name);
  // Runs the option of that name on the current options; what it throws is
  // logged, not passed on. The option, or null when there is none.
  static const Option* Run(std::string_view name);

  // Raised with the options object and a property's name, for a console to
  // show the new value. The options have no properties yet.
  Signal<SROptions&, const std::string&> PropertyChanged;
  void OnPropertyChanged(const std::string& propertyName);

  // "Ad"
  void ShowLoading();
  // Restores the snapshot taken before the last decision.
  void RestartTest();
  void ShowInterstitial();
  // The reward, if any, goes nowhere.
  void ShowRewarded();
  // "NextChapter": the next chapter index of the live progress, as long as
  // the content has such a chapter; the cut index stays.
  void NextChapter();
  // "ClearData": deletes every stored entry, and starts the live session
  // over as a first launch would, so that the next pause or quit does not
  // write the cleared progress back.
  void ClearData();
  // "Chapter2" ... "Chapter5": OnChangeUserData(1) ... (4).
  void Chapter2() { OnChangeUserData(1); }
  void Chapter3() { OnChangeUserData(2); }
  void Chapter4() { OnChangeUserData(3); }
  void Chapter5() { OnChangeUserData(4); }

  // Restores the snapshot taken at the start of chapter index `i` into the
  // live progress; without that snapshot nothing changes. Nothing is
  // reloaded: the change shows at the next scene load or save.
  void OnChangeUserData(int i);

 private:
  SROptions() = default;
  static void RestoreSnapshot(std::string_view option, const std::string& key);
};

}  // namespace cutline
