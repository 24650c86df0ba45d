#pragma once

#include "core/events/LearnEvent.h"

namespace lessons::com::zqk::mathG3::G3U01 {

/// A slot of the addition game or the picture puzzle. It reports what is dropped on it, and then itself.
class ItemDrop final : public Component {
public:
    static constexpr int kDroppedEvent = LearnEvent::EVENTGAME;
    static constexpr int kSlotEvent = LearnEvent::EVENTVOCAB;

private:
    void onPointerDrop(const Pointer& pointer) override;
};

} // namespace lessons::com::zqk::mathG3::G3U01
