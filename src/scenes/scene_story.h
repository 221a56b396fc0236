#pragma once

#include <cstdint>
#include <optional>

#include "core/event_arg.h"

namespace cutline {

class Behaviour;

// What the interaction scenes ask of the story and tell it: the current cut,
// the evidence in hand, and the item records they hand to the cut builder.

// The cut of the current chapter the saved progress stands at.
int32_t CurrentCutIndex();
// Whether the player holds evidence `number`.
bool HoldsEvidence(int32_t number);
// The cat's medicine, found in Soy's room.
inline constexpr int32_t kCatDrugEvidence = 19;
// Whether the player holds the medicine, or the side chapter's evidence that
// stands for it.
bool HoldsCatDrug();
// Hands item `itemIndex` of the item table to the cut builder, with `sender`
// as the sender. An item the table lacks is logged on the sender's node and
// hands nothing over.
void HandOverItem(Behaviour& sender, int32_t itemIndex);
// The evidence number a GET_EVIDENCE carries as decimal text; none (logged on
// `receiver`'s node) for anything else.
std::optional<int32_t> GainedEvidence(const Behaviour& receiver, const EventArg& param);

}  // namespace cutline
