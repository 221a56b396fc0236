#pragma once

namespace cutline {

class ComponentRegistry;

// Registers the investigation's components under their class names, with the
// methods their layouts bind. The app calls it before the first layout loads.
void RegisterInvestigationComponents(ComponentRegistry& registry);

// One registration per family, each in the file beside its classes.
void RegisterEvidenceComponents(ComponentRegistry& registry);   // the evidence window and button
void RegisterSuspicionComponents(ComponentRegistry& registry);  // the suspicion gauge
void RegisterEndingComponents(ComponentRegistry& registry);     // game over, endings, continue offer

}  // namespace cutline
