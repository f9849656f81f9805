// The clock's tick in the main loop GTK runs (GLib's default context).
#include "ScheduledTick.h"

#include <gtest/gtest.h>

#include <glib.h>

namespace {

constexpr long long kDelayUs = 20000;

// Turns GLib's loop, as GTK's main loop and its modal loops do.
bool TurnLoopUntil(const std::function<bool()>& done, gint64 limitUs = 3000000)
{
    const gint64 end = g_get_monotonic_time() + limitUs;
    while (!done() && g_get_monotonic_time() < end) {
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
    return done();
}

TEST(ScheduledTick, FiresAtEachChosenDelayUntilStopped)
{
    int asked = 0;
    int fired = 0;
    gint64 startedUs = 0;
    gint64 thirdUs = 0;
    ScheduledTick* self = nullptr;
    ScheduledTick tick([&] { ++asked; return kDelayUs; },
                       [&] {
                           if (++fired == 3) {
                               thirdUs = g_get_monotonic_time();
                               self->Stop();
                           }
                       });
    self = &tick;
    startedUs = g_get_monotonic_time();
    ASSERT_TRUE(tick.Start());
    EXPECT_TRUE(tick.IsRunning());
    ASSERT_TRUE(TurnLoopUntil([&] { return fired >= 3; }));
    EXPECT_FALSE(tick.IsRunning());
    // Never before its time: three delays at least.
    EXPECT_GE(thirdUs - startedUs, 3 * kDelayUs);
    // Asked at the start and at each firing, before the handler.
    EXPECT_EQ(asked, 4);
    TurnLoopUntil([] { return false; }, 5 * kDelayUs);
    EXPECT_EQ(fired, 3) << "fired after Stop";
}

TEST(ScheduledTick, FiresOnInsideALoopItsOwnHandlerRuns)
{
    // As behind a message box shown from a tick.
    int fired = 0;
    bool nestedSawMore = false;
    ScheduledTick tick([] { return kDelayUs; },
                       [&] {
                           if (++fired == 1) {
                               nestedSawMore = TurnLoopUntil([&] { return fired >= 4; });
                           }
                       });
    ASSERT_TRUE(tick.Start());
    ASSERT_TRUE(TurnLoopUntil([&] { return fired >= 1; }));
    EXPECT_TRUE(nestedSawMore) << "the tick stood still inside its own handler's loop";
    tick.Stop();
}

TEST(ScheduledTick, RestartingPutsTheNextFiringOffAgain)
{
    int fired = 0;
    long long delay = 10 * 1000 * 1000;  // far off
    ScheduledTick tick([&] { return delay; }, [&] { ++fired; });
    ASSERT_TRUE(tick.Start());
    TurnLoopUntil([] { return false; }, 3 * kDelayUs);
    EXPECT_EQ(fired, 0);
    delay = kDelayUs;
    ASSERT_TRUE(tick.Start());
    EXPECT_TRUE(TurnLoopUntil([&] { return fired >= 1; }));
    tick.Stop();
}

}  // namespace
