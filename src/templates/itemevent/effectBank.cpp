/*
 * Builds variants of the shared effect-name table on a local copy and plays a bank's clip by name.
 */
#include "templates/itemevent/effectBank.h"

namespace lessons {

EffectTable effectsWithDropAt(int clip) {
    EffectTable table = ShuffleArray::dict();
    table["drop"] = clip;
    return table;
}

EffectTable effectsWithout(const List<std::string>& names) {
    EffectTable table = ShuffleArray::dict();
    for (const std::string& name : names) {
        table.erase(name);
    }
    return table;
}

// The table's number indexes `clipEffect` directly, so a table must only hold places that its bank
// has.
void playFromBank(SoundSources& sounds, const ClipContent& bank, const EffectTable& table, std::string_view name) {
    if (const auto entry = table.find(name); entry != table.end()) {
        sounds.playbegin(SoundSources::kEffects, bank.clipEffect[entry->second]);
    }
}

} // namespace lessons
