#pragma once

#include "vocabulary/video/TalkingCharacter.h"

namespace lessons {

/// The talking character that always plays from storage. An entry is a folder, "|" and a file name.
class SynVideo final : public TalkingCharacter {
public:
    static void describe(Schema& schema);

    /// Plays the selected entry.
    void Begin();
    /// Takes an entry, not a clip path.
    Routine downloadvideo(std::string entry) override;

private:
    void onCreate() override;

    void select(const std::string& entry) override { _path = entry; }
    void playSelected() override { Begin(); }
    Routine fetchAhead(std::string entry) override { return downloadvideo(std::move(entry)); }

    /// Empty, and logged, for an entry without its "|".
    std::string clipOf(std::string_view entry) const;

    std::string _path; ///< The selected entry.
};

} // namespace lessons
