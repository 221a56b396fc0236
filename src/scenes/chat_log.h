#pragma once

#include <string>
#include <vector>

#include "scenes/tablet_content_figure.h"

namespace cutline {

class Prefab;

// One message bubble of a conversation (the phone's messenger, the
// tablet's chat rooms, the laptop's internet talk): the message lines in
// a box, the sender's picture for another person's message, and the
// attachment mark of the one message that carries a file.
class ChatLog : public TabletContentFigure {
 public:
  enum class CHAT_BOX_TYPE { MY = 0, OPP = 1, DATE = 2 };

  static constexpr int32_t kOwnMessage = -1;
  static constexpr int32_t kDateLine = -2;
  static constexpr int32_t kDownloadIndex = 35;
  static constexpr float kWidth = 600.0f;
  static constexpr float kLineHeight = 32.0f;
  static constexpr float kBoxMargin = 58.0f;
  // Internet conversations take their senders' pictures from here on.
  static constexpr int kInternetSpriteOffset = 9;

  using TabletContentFigure::Init;
  // Shows record `c`; an internet conversation has colours and pictures of
  // its own.
  void Init(const TabletContent& c, bool isInternet) override;

  // The template that shows a record of `value`: the own message for -1,
  // the date line for -2 where the conversation has one, the other
  // person's message otherwise.
  static CHAT_BOX_TYPE TemplateFor(int32_t value, bool hasDateLine);
  // A bubble for `entry` made from the fitting one of `templates` (the
  // date line is the third) as the last child of `parent`, at its origin
  // with scale `scale`. Throws std::out_of_range when the template is
  // missing, std::runtime_error when it has no ChatLog.
  static ChatLog& Create(Runtime& runtime, const std::vector<const Prefab*>& templates,
                         const TabletContent& entry, Node& parent, bool isInternet, float scale);

  void Deserialize(LayoutReader& reader) override;

  CHAT_BOX_TYPE chatBoxType = CHAT_BOX_TYPE::MY;
  WeakRef<Image> contentBox;
  Color internetBackgroundColor;
  Color internetContentColor;
  std::vector<std::string> headList;
  WeakRef<Text> textBoxBody;

 private:
  // Fills the box with the head's lines; false when the head is empty.
  bool FillBox(const TabletContent& c, bool isInternet);
};

}  // namespace cutline
