/*
 * Draws a random order by rejection, skipping numbers that have already come.
 */
#include "core/BrexRandom.h"

namespace lessons::BrexCommon {

List<int> BrexRandom::creatArr1(int amount) {
    List<int> order;
    // Zero counts too, so an `amount` of 3 gives four numbers.
    while (order.count() <= amount) {
        const int drawn = randomIntBetween(0, amount);
        if (!used(drawn, order)) {
            order.push_back(drawn);
        }
    }
    return order;
}

} // namespace lessons::BrexCommon
