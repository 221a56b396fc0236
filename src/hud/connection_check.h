#pragma once

namespace cutline {

// Every step of play needs a verified internet connection: new game,
// continue and each press of the next button ask here first.
class ConnectionCheck {
 public:
  // True when the reachability checker reports a verified connection;
  // otherwise shows the network alert and answers false.
  static bool Verified();
};

}  // namespace cutline
