#include "ScheduledTick.h"

#include <glib.h>

struct ScheduledTick::Source {
    GSource base;  // first: GLib allocates the whole struct and hands out &base
    ScheduledTick* owner;
    gint64 dueUs;  // on GLib's monotonic clock

    static Source& Of(GSource* base) { return *reinterpret_cast<Source*>(base); }

    // The source's own prepare and check rather than GLib's ready time: the
    // source may fire again inside its own handler (a modal loop), and
    // setting the ready time of such a source from its handler wakes the
    // loop once more at every firing for nothing.
    static gboolean Prepare(GSource* base, gint* timeoutMs)
    {
        const gint64 leftUs = Of(base).dueUs - g_source_get_time(base);
        if (leftUs <= 0) {
            return TRUE;
        }
        // Rounded up: a wake-up before the time would only wait again.
        const gint64 ms = (leftUs + 999) / 1000;
        *timeoutMs = ms > G_MAXINT ? G_MAXINT : static_cast<gint>(ms);
        return FALSE;
    }

    static gboolean Check(GSource* base)
    {
        return g_source_get_time(base) >= Of(base).dueUs;
    }

    static gboolean Dispatch(GSource* base, GSourceFunc, gpointer)
    {
        Of(base).owner->Fire();
        return G_SOURCE_CONTINUE;
    }

    static GSourceFuncs functions;
};

GSourceFuncs ScheduledTick::Source::functions = {&Prepare, &Check, &Dispatch,
                                                 nullptr, nullptr, nullptr};

void ScheduledTick::SourceRelease::operator()(Source* source) const
{
    g_source_destroy(&source->base);
    g_source_unref(&source->base);
}

ScheduledTick::ScheduledTick(Delay nextDelayUs, Handler onTick)
    : nextDelay(std::move(nextDelayUs)), handler(std::move(onTick))
{
}

ScheduledTick::~ScheduledTick() = default;

bool ScheduledTick::Start()
{
    if (!source) {
        GSource* made = g_source_new(&Source::functions, sizeof(Source));
        source.reset(reinterpret_cast<Source*>(made));
        source->owner = this;
        source->dueUs = 0;
        // Fires on inside a modal loop its own handler started.
        g_source_set_can_recurse(made, TRUE);
        g_source_set_name(made, "clock tick");
        g_source_attach(made, nullptr);
    }
    SetDue(nextDelay());
    return true;
}

void ScheduledTick::Stop()
{
    source.reset();
}

bool ScheduledTick::IsRunning() const
{
    return source != nullptr;
}

void ScheduledTick::SetDue(long long delayUs)
{
    source->dueUs = g_get_monotonic_time() + (delayUs > 0 ? delayUs : 0);
}

void ScheduledTick::Fire()
{
    // The next firing first, so that a loop the handler runs finds it set.
    SetDue(nextDelay());
    handler();
}
