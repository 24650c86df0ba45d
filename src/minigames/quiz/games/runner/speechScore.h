#pragma once

#include "minigames/quiz/JsonGame.h"

// How well what the recogniser heard matches a question's `TextQues`, from 0 to 100.
namespace lessons::speechScore {

/// A word. The right first letter alone is worth 70, and the other letters count in any order. Only the word itself,
/// or an alternative from the first answer's text ("colour|color"), is sure of 100.
int tinhDiemTu(std::string_view heard, const Question& question);
/// A sentence: the share of its words that were heard, in any order.
int tinhDiemCau(std::string_view heard, const Question& question);
/// One to three, for a word or a sentence.
int starsFor(std::string_view heard, const Question& question);

} // namespace lessons::speechScore
