#pragma once

#include <array>

#include "scenes/switch_element.h"

namespace cutline {

// Soy's diary, shut by a lock of three number dials. Setting the dials to
// the diary's combination opens the lock; one touch then lays the diary
// open and the next tells the story what is written in it. The dials keep
// their digits while the diary is closed, so an opened lock opens again at
// once the next time.
class SoyRoomDiary : public SwitchElement {
 public:
  static constexpr size_t kDials = 3;
  static constexpr std::array<int32_t, kDials> kCombination = {7, 2, 4};
  static constexpr int32_t kOpenDiaryItem = 190;

  // Turns dial `index` (0 to 2) one digit down or up; the dials stop at 0 and 9.
  void Up(int index);
  void Down(int index);

  void Set(int32_t state) override;
  void OnEvent() override;

  bool isSolved() const { return solved; }
  const std::array<int32_t, kDials>& GetPassword() const { return password; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Turns a dial by `step` within 0-9 (with the snap sound also at a stop).
  void Turn(int index, int step);
  void CheckPassword();
  void MoveDial(size_t index);

  std::array<int32_t, kDials> password = {0, 0, 0};
  std::vector<WeakRef<Node>> passwordImage;
  WeakRef<Node> mask;
  WeakRef<Node> lockImage;
  WeakRef<Node> lockOffImage;
  bool solved = false;
};

}  // namespace cutline
