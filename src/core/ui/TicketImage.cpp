#include "core/ui/TicketImage.h"

#include "core/ui/kit/UiBalanceCounter.h"
#include "runtime/GameObject.h"

namespace {

TicketImage* g_instance = nullptr;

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
    return g_instance;
}

void TicketImage::Awake() {
    g_instance = this;
}

void TicketImage::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void TicketImage::RefreshView() {
    if (UiBalanceCounter* c = counter.get()) c->Refresh();
}
