#pragma once

#include "fuzz/libfuzzer/Dice.h"

#include <nlohmann/json.hpp>

#include <string>

// Changes that keep an input well-formed, so that it gets past its parser. Each falls back on libFuzzer's own.
namespace fuzz {

using Json = nlohmann::ordered_json;

Json awkwardNumber(Dice& dice);
std::string awkwardText(Dice& dice);
std::string textOf(const Json& json);

std::string mutateBundle(const std::string& zip, Dice& dice);
std::string mutateScene(const std::string& text, Dice& dice);
std::string mutateDocument(const std::string& text, Dice& dice);
std::string mutateText(const std::string& text, Dice& dice);
std::string mutateVideo(const std::string& mp4, Dice& dice);

} // namespace fuzz
