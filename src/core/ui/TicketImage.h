// TicketImage: the ticket balance shown on a screen, over the kit's balance
// counter; refreshed whenever tickets are stored. The last one made is the
// registered instance.
#pragma once

#include <string>

#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

class UiBalanceCounter;

class TicketImage : public engine::Component {
public:
    engine::Ref<UiBalanceCounter> counter;

    static TicketImage* Build(engine::RectTransform* parent, const std::string& name,
                              const UiPlace& place);
    static TicketImage* Instance();

    void Awake() override;
    void OnDestroy() override;
    void RefreshView();
};
