#pragma once

#include <memory>
#include <string>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"
#include "hud/text_box_content.h"

namespace cutline {

class Text;

// The text box at the bottom of the game screen: the speaker's name plate
// in the speaker's colour and the line, typed one character after another.
// The cut builder sends the lines; the next button completes them.
class TextBoxUI : public Behaviour {
 public:
  static constexpr float kEnglishSpeed = 0.015f;
  static constexpr float kSpeed = 0.07f;
  static constexpr float kEnglishNameSize = 25.0f;

  void OnShowTextBox(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnSkipTextBox(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideTextBox(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // The line of a content as shown: capitalised in English, the main
  // characters' names coloured.
  static std::string PrepareLine(const TextBoxContent& content);

  const std::shared_ptr<TextBoxContent>& currentContent() const { return currentContent_; }
  float speed() const { return speed_; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine Stream(std::shared_ptr<TextBoxContent> content);
  void StopStream();
  void SetBlockActive(bool active);

  WeakRef<Node> nameTag;
  WeakRef<Text> head;
  WeakRef<Text> body;
  WeakRef<Node> block;
  std::shared_ptr<TextBoxContent> currentContent_;
  float speed_ = kSpeed;
  RoutineHandle stream_;
  EventListeners listeners_;
};

}  // namespace cutline
