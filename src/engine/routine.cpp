/*
 * Keeps started coroutines in a list and resumes each one when what it waits for has come. Start
 * runs a routine to its first wait; after that the two phase calls compare its recorded request
 * with the game clock. Since routines can start or stop others while they run, ending is done in
 * two steps: Finish marks the entry and frees the coroutine frame, and Compact drops the entry
 * once no resume pass is active.
 */
#include "engine/routine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/game_time.h"

namespace cutline {

namespace {
// Game time is a sum of frame steps: allow for its rounding.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

struct RoutineScheduler::Entry {
  uint64_t id = 0;
  const RoutineHost* host = nullptr;
  Routine::Handle handle;
  Routine::promise_type::Request request;
  double due = 0.0;
  uint64_t askedInFrame = 0;
  uint64_t askedAtFixedStep = 0;
  bool running = false;
  bool finished = false;
};

RoutineScheduler::RoutineScheduler(const GameTime& time, ErrorSink onError)
    : time_(time), onError_(std::move(onError)) {}

RoutineScheduler::~RoutineScheduler() {
  // Release() handed the coroutine frames over to the entries, so those that have not ended are
  // destroyed here.
  for (auto& entry : entries_) {
    if (entry->handle) entry->handle.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(RoutineHost& host, Routine routine) {
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->host = &host;
  entry->handle = routine.Release();
  if (!entry->handle) return {};
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  // Raising the count keeps Compact from erasing this entry while ref is in use, even if the
  // routine ends at once or stops others.
  ++resuming_;
  Resume(ref);
  --resuming_;
  RoutineHandle handle{ref.id};
  Compact();
  return handle;
}

void RoutineScheduler::Resume(Entry& entry) {
  entry.running = true;
  entry.handle.resume();
  entry.running = false;
  auto& promise = entry.handle.promise();
  if (promise.error_) {
    try {
      std::rethrow_exception(promise.error_);
    } catch (const std::exception& error) {
      onError_(std::string("a routine failed and was ended: ") + error.what());
    } catch (...) {
      onError_("a routine failed and was ended");
    }
    Finish(entry);
    return;
  }
  // entry.finished is already set here when the routine stopped itself while running. Finish then
  // skipped the destruction, and with running cleared this second call carries it out.
  if (entry.finished || entry.handle.done()) {
    Finish(entry);
    return;
  }
  entry.request = promise.request_;
  entry.askedInFrame = time_.frameCount;
  entry.askedAtFixedStep = time_.fixedStepCount;
  if (auto* wait = std::get_if<WaitSeconds>(&entry.request)) entry.due = time_.time + wait->seconds;
}

void RoutineScheduler::Finish(Entry& entry) {
  entry.finished = true;
  if (entry.running) return;  // destroyed once it yields back to us
  if (entry.handle) {
    // The handle is emptied before the frame is destroyed, so a destructor of one of the routine's
    // locals that stops the same routine finds nothing left to destroy.
    auto handle = std::exchange(entry.handle, {});
    handle.destroy();
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Entry* entry = FindEntry(handle.id)) Finish(*entry);
  Compact();
}

void RoutineScheduler::StopAll(const RoutineHost& host) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.host == &host && !entry.finished) Finish(entry);
  }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  Entry* entry = FindEntry(handle.id);
  return entry && !entry->finished;
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) const {
  if (id == 0) return nullptr;
  // Ids grow with each Start, new entries go to the end and erasing keeps the order, so the list
  // stays sorted by id and can be searched by halves.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const auto& entry, uint64_t value) { return entry->id < value; });
  return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::ResumeAfterFixedStep() {
  ResumeReady(Phase::Fixed);
}
void RoutineScheduler::ResumeAfterUpdate() {
  ResumeReady(Phase::Update);
}

void RoutineScheduler::ResumeReady(Phase phase) {
  ++resuming_;
  // Entries started meanwhile are appended; they asked at the current
  // counters, so none of them is ready in this pass.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || entry.running) continue;
    bool ready = false;
    if (phase == Phase::Fixed) {
      ready = std::holds_alternative<WaitFixedStep>(entry.request) &&
              time_.fixedStepCount > entry.askedAtFixedStep;
    } else if (std::holds_alternative<WaitNextFrame>(entry.request)) {
      ready = time_.frameCount > entry.askedInFrame;
    } else if (std::holds_alternative<WaitSeconds>(entry.request)) {
      // The frame test makes even Wait(0) asked in frame 10 resume in frame 11 at the earliest.
      // The tolerance stops a rounded sum just below due from costing one more frame.
      ready = time_.frameCount > entry.askedInFrame && time_.time + kTimeTolerance >= entry.due;
    }
    if (ready) Resume(entry);
  }
  --resuming_;
  Compact();
}

void RoutineScheduler::Compact() {
  // A pass up the call stack may be walking entries_ by index or holding an Entry reference;
  // erasing now would shift or free it.
  if (resuming_ > 0) return;
  std::erase_if(entries_, [](const auto& entry) { return entry->finished && !entry->handle; });
}

RoutineHost::~RoutineHost() {
  if (scheduler_) scheduler_->StopAll(*this);
}

RoutineHandle RoutineHost::StartCoroutine(Routine routine) {
  if (!scheduler_) throw std::logic_error("StartCoroutine before the host joined a runtime");
  return scheduler_->Start(*this, std::move(routine));
}

void RoutineHost::StopCoroutine(RoutineHandle handle) {
  if (scheduler_) scheduler_->Stop(handle);
}

void RoutineHost::StopAllCoroutines() {
  if (scheduler_) scheduler_->StopAll(*this);
}

bool RoutineHost::IsRunning(RoutineHandle handle) const {
  return scheduler_ && scheduler_->IsRunning(handle);
}

}  // namespace cutline
