#pragma once

#include "grade/scaffold/App.h"

// What a lesson's buttons call. Where an operation takes a node, the button names it as a reference is written
// (`with: Instructions`); without a name it is the relay's own node.
namespace lessons::grade {

/// The title scene's buttons.
class TitleRelay : public LessonComponent {
public:
    using LessonComponent::LessonComponent;

    static void describe(Schema& schema);

    void onclickInstruction(std::string_view panel);
    void onclickClose(std::string_view panel);
    void onclickStart();
    void onclickLoadIntro();

    bool ischange = false; ///< Embedded mode.
};

/// Passes the play scene's presses to the controller on the main camera's node.
class PlayRelay : public LessonComponent {
public:
    using LessonComponent::LessonComponent;

    /// Declares only the relays that the plan lists.
    static void describe(Schema& schema, const LessonPlan& plan);

    void onclickLetter(std::string_view pressed);
    void onClickItem(std::string_view button);
    void onClickVat(std::string_view button);
    void onClickHint();
    void onClickPrev();
    void onClickNext();
    void onClickNote();
    void onClickYes();
    void onClickNo();
    void onClickNuoc(std::string_view button);
    void onClickNguoi(std::string_view button);
};

/// The ending's replay button: back to the play scene or, when embedded, to the title view of a fresh scene.
class ReplayRelay : public LessonComponent {
public:
    using LessonComponent::LessonComponent;

    static void describe(Schema& schema);

    void onclickReplay();

    bool ischange = false; ///< Embedded mode.
};

/// An icon of the sound panel, two levels below it.
class SoundRelay final : public Component {
public:
    static void describe(Schema& schema);

    void onclick(std::string_view button);
};

} // namespace lessons::grade
