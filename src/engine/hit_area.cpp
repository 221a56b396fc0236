/*
 * Keeps the list of enabled hit areas and tells components when two of them start or stop
 * overlapping. Enabling an area adds it to the runtime's tracker, and disabling it removes it and
 * ends its overlaps. Step rebuilds the set of overlapping pairs, compares it with overlaps_ from
 * the step before and passes the differences to Notify. Handlers may change areas while they are
 * being called, so references are weak and notifications work from copied lists.
 */
#include "engine/hit_area.h"

#include <algorithm>

#include "engine/layout_reader.h"
#include "engine/overlap_tracker.h"
#include "engine/pointer_handlers.h"
#include "engine/runtime.h"

namespace cutline {

void HitArea::Deserialize(LayoutReader& reader) {
  reader.Read("sensor", sensor_);
}

void HitArea::OnEnable() {
  runtime().overlaps().Add(*this);
}

void HitArea::OnDisable() {
  runtime().overlaps().Remove(*this);
}

void OverlapTracker::Add(HitArea& area) {
  // Adding an area twice has no effect, so it cannot be paired twice.
  for (const auto& known : areas_) {
    if (known.get() == &area) return;
  }
  areas_.emplace_back(&area);
}

void OverlapTracker::Remove(HitArea& area) {
  std::erase_if(areas_, [&](const auto& ref) { return !ref || ref.get() == &area; });
  // The pairs are moved out of overlaps_ before anyone is notified, because a handler may come
  // back into the tracker and change that list.
  std::vector<Pair> ended;
  std::erase_if(overlaps_, [&](const Pair& pair) {
    bool involved = pair.first.get() == &area || pair.second.get() == &area;
    if (involved) ended.push_back(pair);
    return involved;
  });
  for (const Pair& pair : ended) Notify(pair, false);
}

bool OverlapTracker::Overlapping(const HitArea& a, const HitArea& b) const {
  return std::any_of(overlaps_.begin(), overlaps_.end(), [&](const Pair& pair) {
    return (pair.first.get() == &a && pair.second.get() == &b) ||
           (pair.first.get() == &b && pair.second.get() == &a);
  });
}

namespace {

// The node's place in the tree, for ordering: sibling indices from the root.
std::vector<int> TreePlace(const Node& node) {
  // Gathered from the node upwards and then reversed, so comparison starts at the root. A parent
  // sorts before its children and those before its next sibling: {0}, {0, 2}, {1}.
  std::vector<int> place;
  for (const Node* n = &node; n; n = n->parent()) place.push_back(n->siblingIndex());
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

void OverlapTracker::Step() {
  // Drops areas that no longer exist, so the loop below can use each pointer without a null check.
  std::erase_if(areas_, [](const auto& ref) { return !ref; });
  std::vector<std::pair<std::vector<int>, HitArea*>> ordered;
  for (const auto& ref : areas_) {
    HitArea* area = ref.get();
    if (area->isActiveAndEnabled()) ordered.emplace_back(TreePlace(area->node()), area);
  }
  std::sort(ordered.begin(), ordered.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Rect> rects;
  // Shares its indices with ordered; the two lists must stay in step.
  for (const auto& entry : ordered) rects.push_back(entry.second->node().worldRect());

  std::vector<Pair> now;
  for (size_t i = 0; i < ordered.size(); ++i) {
    // Only a sensor can lead a pair, so two plain areas never meet. With sensors at 0 and 2 and a
    // plain area at 1, all overlapping, the pairs are (0,1), (0,2) and (2,1).
    if (!ordered[i].second->sensor()) continue;
    for (size_t j = 0; j < ordered.size(); ++j) {
      if (i == j || !rects[i].Overlaps(rects[j])) continue;
      // Two sensors pair once, the earlier one leading.
      if (ordered[j].second->sensor() && j < i) continue;
      now.emplace_back(ordered[i].second, ordered[j].second);
    }
  }
  auto contains = [](const std::vector<Pair>& list, const Pair& pair) {
    return std::any_of(list.begin(), list.end(), [&](const Pair& p) {
      return p.first.get() == pair.first.get() && p.second.get() == pair.second.get();
    });
  };
  std::vector<Pair> ended;
  for (const Pair& pair : overlaps_) {
    if (!contains(now, pair)) ended.push_back(pair);
  }
  std::vector<Pair> began;
  for (const Pair& pair : now) {
    if (!contains(overlaps_, pair)) began.push_back(pair);
  }
  // Keep the order in which the ongoing overlaps began.
  std::vector<Pair> kept;
  for (const Pair& pair : overlaps_) {
    if (contains(now, pair)) kept.push_back(pair);
  }
  for (const Pair& pair : began) kept.push_back(pair);
  // Stored before the handlers run, so Overlapping already gives them the new state.
  overlaps_ = std::move(kept);
  for (const Pair& pair : ended) Notify(pair, false);
  for (const Pair& pair : began) {
    // An earlier handler may have disabled an area, which takes its pairs out of overlaps_; their
    // begin is then skipped.
    if (contains(overlaps_, pair)) Notify(pair, true);
  }
}

void OverlapTracker::Notify(const Pair& pair, bool begin) {
  HitArea* sides[2] = {pair.first.get(), pair.second.get()};
  for (int s = 0; s < 2; ++s) {
    HitArea* self = sides[s];
    HitArea* other = sides[1 - s];
    if (!self || !other || self->destroyed()) continue;
    // Collected before the first call, since a handler may add or remove components on the node
    // being looped over.
    std::vector<WeakRef<Behaviour>> listeners;
    for (const auto& component : self->node().components()) {
      if (dynamic_cast<OverlapHandler*>(component.get())) listeners.emplace_back(component.get());
    }
    for (const auto& ref : listeners) {
      Behaviour* component = ref.get();
      if (!component || component->destroyed()) continue;
      auto* handler = dynamic_cast<OverlapHandler*>(component);
      try {
        if (begin) {
          handler->OnOverlapBegin(*self, *other);
        } else {
          handler->OnOverlapEnd(*self, *other);
        }
      } catch (const std::exception& error) {
        runtime_.LogError(std::string(begin ? "OnOverlapBegin" : "OnOverlapEnd") + " at " +
                          self->node().path() + " failed: " + error.what());
      }
      // A handler may have destroyed one side.
      if (!pair.first.get() || !pair.second.get()) return;
    }
  }
}

}  // namespace cutline
