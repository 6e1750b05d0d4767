// Steering: the events that take the program, from wherever the random events left it, to
// a case the randomized run must reach (a window on top, a dialog, a save of each kind, a
// ring that wraps, a failed write, a restart), so that a run's coverage holds by
// construction rather than by the luck of one seed.
#pragma once
#include <optional>
#include <vector>

#include "RandomizedEvents.h"
#include "RandomizedRunner.h"

namespace kv::randomized {

struct Goal {
  enum class Kind { OnTop, Dialog, ChangedDraw, NewDraw, RingWrap, FailedWrite, Restart };
  Kind kind = Kind::OnTop;
  int viewState = 0;  // OnTop's window
};

// The goals `wanted` asks for, in the order a run steers to them.
std::vector<Goal> goalsOf(const Coverage& wanted);

// Whether the run has reached the goal as often as `wanted` asks.
bool reached(const Goal& goal, const Coverage& have, const Coverage& wanted);

// The next event toward the goal, from the program as it stands; it draws no random number.
Event towards(const Goal& goal, Runner& runner);

}  // namespace kv::randomized
