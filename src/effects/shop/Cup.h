#pragma once

#include "core/Prelude.h"

#include <map>

namespace lessons {

/// The cup of the drinks shop, into which the drink that the child picked is poured.
class Cup final : public Component {
public:
    static void describe(Schema& schema);

    /// Empties the cup and pours. An unknown drink leaves it empty.
    void Begin(std::string_view drink);
    void clear();

    List<Ref<Image>> images; ///< The cup's filling, and the drink that pours into it.
    List<Color> color;       ///< One for each of `Namecolors`.
    List<std::string> Namecolors{"tea", "chocolate", "coke", "coffee", "lemon juice", "orange juice", "milk"};
    std::map<std::string, int, std::less<>> listColors;
    Vec3 _oldPos;                  ///< Where the drink waits, in the world.
    Vec3 posTarget{-0.2F, -10, 0}; ///< Its anchored position in the cup.

private:
    void onStart() override;

    Node& filling() const { return images[0]->node(); }
    Node& pouring() const { return images[1]->node(); }
    void tint(Color tint);
};

} // namespace lessons
