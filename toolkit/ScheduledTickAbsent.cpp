#include "ScheduledTick.h"

// This toolkit's loop has no source to set the ready time of: callers keep
// a timer.

struct ScheduledTick::Source {};

void ScheduledTick::SourceRelease::operator()(Source*) const {}

ScheduledTick::ScheduledTick(Delay nextDelayUs, Handler onTick)
    : nextDelay(std::move(nextDelayUs)), handler(std::move(onTick))
{
}

ScheduledTick::~ScheduledTick() = default;

bool ScheduledTick::Start()
{
    return false;
}

void ScheduledTick::Stop() {}

bool ScheduledTick::IsRunning() const
{
    return false;
}

void ScheduledTick::SetDue(long long) {}

void ScheduledTick::Fire() {}
