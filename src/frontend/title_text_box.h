#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Text;

// The game's title on the title screen: in Korean, Japanese and Chinese its
// six characters come down one by one into a vertical line; in every other
// language the English title fades in on two lines.
class TitleTextBox : public Behaviour {
 public:
  static constexpr int kCharacterCount = 6;
  static constexpr float kStartHeight = 15.3f;
  static constexpr double kDelay = 0.4;

  // The content's title (the text "GAME_TITLE") names the product; these
  // stand in when the content has none.
  static constexpr std::string_view title_kr = "빗속의 옛집";
  static constexpr std::string_view title_jp = "雨に濡れる家";
  static constexpr std::string_view title_cn = "雨中的老房子";
  static constexpr std::string_view title_tw = "雨中的老房子";
  static constexpr std::string_view title_us = "The House\nin the Rain";

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The title in the device language: the content's, or the built-in one.
  static std::string Title(std::string_view builtIn);
  void ShowVertical(std::string_view title);
  void ShowHorizontal();

  std::vector<WeakRef<Text>> titleTextCharList;
  WeakRef<Text> titleTextHorizontal;
};

}  // namespace cutline
