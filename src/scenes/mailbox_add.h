#pragma once

#include "scenes/mailbox.h"

namespace cutline {

// The mailboxes of the second villa, which the story opens once that villa
// is reached: a mailbox like the first, shown and hidden by events of its
// own.
class MailboxAdd : public Mailbox {
 public:
  MailboxAdd() : Mailbox(EVENT_TYPE::SHOW_MAIL_BOX_ADD, EVENT_TYPE::HIDE_MAIL_BOX_ADD) {}
};

}  // namespace cutline
