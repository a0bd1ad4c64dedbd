/*
 * Puts a TicketImage on a kit balance counter built for tickets and records the latest one to wake
 * in a file-level reference, which Instance reads. RefreshView asks the counter to redraw, if it
 * still exists.
 */
#include "core/ui/TicketImage.h"

#include "core/ui/kit/UiBalanceCounter.h"
#include "runtime/GameObject.h"

namespace {

// Reads as none once the instance is gone (a scene change, a new engine).
engine::Ref<TicketImage> g_instance;

}  // namespace

TicketImage* TicketImage::Build(engine::RectTransform* parent, const std::string& name,
                                const UiPlace& place) {
    UiBalanceCounter* counter =
        UiBalanceCounter::Build(parent, name, UiBalanceCounter::Kind::Ticket, place);
    auto* ticket = counter->gameObject()->AddComponent<TicketImage>();
    ticket->counter = counter;
    return ticket;
}

TicketImage* TicketImage::Instance() {
    return g_instance.get();
}

void TicketImage::Awake() {
    g_instance = engine::Ref<TicketImage>(this);
}

void TicketImage::OnDestroy() {
    // A newer instance may have replaced this one already, and destroying the older must not
    // unregister it.
    if (g_instance.get() == this) g_instance = nullptr;
}

void TicketImage::RefreshView() {
    if (UiBalanceCounter* c = counter.get()) c->Refresh();
}
