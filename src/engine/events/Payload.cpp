/*
 * Reads the payload's variant by type and answers with an empty text, number or node when it holds
 * another kind.
 */
#include "engine/events/Payload.h"

#include "engine/scene/Node.h"

namespace engine {

Payload::Payload(Node& node) : Payload(Ref<Node>(node)) {}

const std::string& Payload::text() const {
    // Static, because the returned reference must outlive the call.
    static const std::string kNone;
    return isText() ? std::get<std::string>(value_) : kNone;
}

std::optional<int> Payload::number() const {
    const int* number = std::get_if<int>(&value_);
    return number != nullptr ? std::optional(*number) : std::nullopt;
}

Ref<Node> Payload::node() const {
    const auto* node = std::get_if<Ref<Node>>(&value_);
    return node != nullptr ? *node : Ref<Node>();
}

} // namespace engine
