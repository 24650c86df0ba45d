/*
 * Parses small quiz documents from string literals and checks either the fields that result or the
 * kind of exception. The first test reads a loosely written document, with mixed key case, missing
 * fields and numbers given as text. The other two feed malformed and oversized documents, which
 * must throw and return no game.
 */
#include "minigames/quiz/JsonGame.h"

#include <gmock/gmock.h>

namespace lessons {
namespace {

TEST(JsonGame, ReadsKeysInAnyCaseAndKeepsDefaultsForTheRest) {
    const JsonGame game =
        JsonGame::parse(R"({"ctype": 8, "VOLUMEAUDIOBG": 0.5, "ImageBg": null, "Other": [1], "waves": [
        {"Questions": [{}, {
            "TextQues": 4, "TrueOrFalse": true,
            "Answers": [{"LocalPos": {"x": 1.5, "Y": -2}, "ImageAns": "\/Uploads\/mèo.png", "Value": true}],
            "Characters": [{"Index": "7", "ActionFalse": {"Action": "fall", "TargetPos": {"z": 3}}}]}]}]})");
    EXPECT_EQ(game.Ctype, 8);
    EXPECT_EQ(game.VolumeAudioBg, 0.5F);
    EXPECT_EQ(game.ImageBg, "");
    EXPECT_TRUE(game.Waves[0].Questions[0].Answers.empty());

    const Question& question = game.Waves[0].Questions[1];
    // Scalars convert both ways: the number 4 becomes the text "4" here, and the text "7" becomes
    // the number 7 for Index below.
    EXPECT_EQ(question.TextQues, "4");
    EXPECT_TRUE(question.TrueOrFalse);
    EXPECT_EQ(question.Answers[0].LocalPos, Vec3(1.5F, -2, 0));
    EXPECT_EQ(question.Answers[0].ImageAns, "/Uploads/mèo.png");
    EXPECT_EQ(question.Characters[0].Index, 7);
    EXPECT_EQ(question.Characters[0].ActionFalse.TargetPos.z, 3);
}

TEST(JsonGame, RefusesWhatIsNoGameDocument) {
    // 4294967298 is 2^32 + 2, so a reader that cut it down to 32 bits would see a plausible Ctype
    // of 2.
    for (const char* text :
         {"", "null", "[]", "<html>", R"({"Ctype": 2)", R"({"Message": "An error has occurred."})",
          R"({"Ctype": "two"})", R"({"Ctype": 4294967298})", R"({"Waves": {}})", R"({"Waves": [3]})"}) {
        EXPECT_THROW(JsonGame::parse(text), std::exception) << text;
    }
}

TEST(JsonGame, RefusesADocumentBeyondTheLimits) {
    // The nested arrays sit under a key that no field reads, so depth is bounded for ignored
    // values too.
    for (const std::string& field : {R"("Waves": [)" + join(List<std::string>(201, "{}"), ",") + "]",
                                     R"("ImageBg": ")" + std::string(2001, 'a') + '"',
                                     R"("Other": )" + std::string(200, '[') + std::string(200, ']')}) {
        EXPECT_THROW(JsonGame::parse(R"({"Ctype": 2, )" + field + "}"), std::length_error);
    }
}

} // namespace
} // namespace lessons
