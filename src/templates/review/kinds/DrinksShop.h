#pragma once

#include "effects/shop/Buy.h"
#include "effects/shop/Cup.h"

namespace lessons {
class PreStarters01U08;
}

namespace lessons::review {

/// A customer orders a drink. The one that the child taps on the shelf is poured into a cup and handed over.
class DrinksShop {
public:
    explicit DrinksShop(PreStarters01U08& game) : game_(game) {}

    /// Puts each question's drink on the shelf, and finds the cup. A game that has neither is left as it is.
    void stock();
    /// The present order, in the customer's own voice.
    Sound order() const;
    /// An item that is no drink is handed over itself.
    void serve(Ref<Node> item) const;

private:
    void handOver(Ref<Node> goods, Ref<Node> item) const;

    PreStarters01U08& game_;
    Ref<Cup> _cup;
};

} // namespace lessons::review
