#pragma once

#include <functional>
#include <memory>

// A tick whose every next firing is chosen at the firing before it, from
// one source of the toolkit's main loop that lives as long as the tick runs.
//
// A toolkit timer that should keep step with the wall clock must be stopped
// and started again whenever its firings drift out of step (each start a new
// source in the main loop, and the wake-ups that drift cost); this source is
// never re-armed: at each firing its next ready time is set, to the
// microsecond, before the handler runs. The source also fires while its own
// handler runs a nested loop (a message box shown from a tick).
//
// Unlike a toolkit timer, a firing does not wake the toolkit's idle handling
// (its idle events and a second turn of the loop): a firing costs its own
// work only. An event the handler queues wakes it by itself.
//
// Where the toolkit's loop offers no such source (Windows) Start returns
// false and the caller keeps a timer instead.
class ScheduledTick {
public:
    // Microseconds from now to the next firing, asked at each start and firing.
    using Delay = std::function<long long()>;
    using Handler = std::function<void()>;

    ScheduledTick(Delay nextDelayUs, Handler onTick);
    ~ScheduledTick();
    ScheduledTick(const ScheduledTick&) = delete;
    ScheduledTick& operator=(const ScheduledTick&) = delete;

    // Starts (or restarts) the tick; false when this toolkit cannot.
    bool Start();
    void Stop();
    bool IsRunning() const;

private:
    struct Source;  // the main loop's side
    struct SourceRelease {
        void operator()(Source* source) const;
    };

    void SetDue(long long delayUs);
    void Fire();

    Delay nextDelay;
    Handler handler;
    std::unique_ptr<Source, SourceRelease> source;
};
