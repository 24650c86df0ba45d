/*
 * Turns button presses into lesson launches: the id comes from the list's caption, from the text
 * input or from a constant, and the private `open` does the rest.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/TextInput.h"

namespace lessons::developer {

/// What the test menu's buttons call. Each opens a lesson as the host's "callGame" does.
class eventTest final : public Component {
public:
    static void describe(Schema& schema);

    // Goes by the text on show in the caption, whereas `SampleMenu::openChoice` goes by the chosen
    // index.
    void OpenGame() { open(dropDown->caption->text()); }
    void OpenTest() { open(txtInput->text()); }

    // The method names do not always follow the ids, so look at the id to see which lesson opens.
    void test04() { open("listening_Pre0201"); }
    void test08() { open("listening_Pre07"); }
    void testpre203() { open("listening_Pre14"); }
    void testpre204() { open("listening_Pre1802"); }
    void testVocabs() { open("vocabspre_Pre0201"); }
    void testexam01() { open("gamesexam_exam01"); }
    void testexam02() { open("gamesexam_exam02"); }
    void testexam0201() { open("gamesexam_exam0201"); }
    void testexam0202() { open("gamesexam_exam0202"); }
    void testexam0301() { open("gamesexam_exam0301"); }
    void testexam0302() { open("gamesexam_exam0302"); }
    void testexam0401() { open("gamesexam_exam0401"); }
    void testexam0402() { open("gamesexam_exam0402"); }
    void testexam0501() { open("gamesexam_exam0501"); }
    void testexam0502() { open("gamesexam_exam0502"); }
    void testexam0503() { open("gamesexam_exam0503"); }

    Ref<TextInput> txtInput;
    // `SampleMenu` fills this list and reads its index through this component.
    Ref<DropDown> dropDown;

private:
    void open(std::string_view id);
};

} // namespace lessons::developer
